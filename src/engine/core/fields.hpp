// Named fields of a kind: a kind lists its own fields once, in its visit_fields override, and
// everything that wants them by name walks that list (the state dump, the room layouts' object
// properties). A kind calls its parent's visit_fields first, so a child lists only what it adds.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    virtual void field(std::string_view name, double& value) = 0;
    virtual void field(std::string_view name, int& value) = 0;
    virtual void field(std::string_view name, std::string& value) = 0;
};

}  // namespace engine
