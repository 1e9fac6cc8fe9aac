/*
 * Every answer comes from one switch: while it is off the queries say Linux and desktop, and while
 * on they give the pair a test stored.
 */
#include "state/system.hpp"

namespace game {
namespace {
bool pretending = false;
OsKind pretend_os = OsKind::Linux;
DeviceKind pretend_device = DeviceKind::Desktop;
}  // namespace

OsKind os_type() { return pretending ? pretend_os : OsKind::Linux; }
DeviceKind device_type() { return pretending ? pretend_device : DeviceKind::Desktop; }

void pretend_system_for_tests(OsKind os, DeviceKind device) {
    pretending = true;
    pretend_os = os;
    pretend_device = device;
}

void stop_pretending_system() { pretending = false; }

}  // namespace game
