// The miss tally: which lookups count and which only ask, faults of every handler, and the
// shared fixture check that fails a test on a miss it did not declare.
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/misses.hpp"
#include "engine/core/runtime.hpp"
#include "engine/runtime_fixture.hpp"

using namespace engine;
using testing_support::expect_misses;
using testing_support::RuntimeTest;

namespace {

// The tally is a member, made anew for each test, so what is noted here stays apart from the one
// that rt().misses() gives.
class MissTally : public ::testing::Test {
  protected:
    Misses tally;
};

TEST_F(MissTally, CountsEveryMissAndKeepsTheLastDifferentNames) {
    for (int i = 0; i < 3; ++i) tally.note(Miss::Sprite, "sp_a");
    // Six names are kept, as the expected list below shows, so sp_0 to sp_5 push sp_a out. Its
    // three misses stay in the count, which ends at 3 + 6 + 1 = 10.
    for (int i = 0; i < int(Misses::kNamesKept); ++i)
        tally.note(Miss::Sprite, "sp_" + std::to_string(i));
    tally.note(Miss::Sprite, "sp_2");  // a repeat moves to the end instead of taking a slot
    tally.note(Miss::Text, "sys:press");
    EXPECT_EQ(tally.count(Miss::Sprite), 3 + int(Misses::kNamesKept) + 1);
    EXPECT_EQ(tally.count(Miss::Text), 1);
    EXPECT_EQ(tally.count(Miss::Kind), 0);
    EXPECT_EQ(tally.total(), tally.count(Miss::Sprite) + 1);
    EXPECT_EQ(tally.names(Miss::Sprite),
              (std::vector<std::string>{"sp_0", "sp_1", "sp_3", "sp_4", "sp_5", "sp_2"}));
    tally.reset();
    EXPECT_EQ(tally.total(), 0);
    EXPECT_TRUE(tally.names(Miss::Sprite).empty());
}

TEST_F(MissTally, UnexpectedNamesEachKindThatIsOffItsDeclaredCount) {
    EXPECT_EQ(tally.unexpected(), "");
    tally.note(Miss::Kind, "T_Typo");
    tally.note(Miss::Text, "sys:tap");
    tally.expect(Miss::Text, 1);
    tally.expect(Miss::Dialogue, 2);
    // Text is at its declared count and is left out. Kind was missed without being declared, and
    // Dialogue was declared twice but never came. A line ends in the names when there are some,
    // and has no colon when there are none.
    EXPECT_EQ(tally.unexpected(),
              "1 kind miss(es), 0 expected: \"T_Typo\"\n"
              "0 dialogue miss(es), 2 expected");
    tally.reset();  // expectations go too
    // Had the earlier expectation of one text miss outlived the reset, this miss would match it
    // and the result would be empty.
    tally.note(Miss::Text, "sys:tap");
    EXPECT_EQ(tally.unexpected(), "1 text miss(es), 0 expected: \"sys:tap\"");
}

class T_Counted : public Instance {
    ENGINE_KIND(T_Counted, Instance)
};
ENGINE_REGISTER(T_Counted);

class T_BadDestroy : public Instance {
    ENGINE_KIND(T_BadDestroy, Instance)
  public:
    void on_destroy() override { throw std::runtime_error("destroy went wrong"); }
};
ENGINE_REGISTER(T_BadDestroy);

class Lookups : public RuntimeTest {};

TEST_F(Lookups, PlainLookupsCountAMissAndProbesDoNot) {
    EXPECT_EQ(kinds().find("T_Counted"), T_Counted::static_kind());
    EXPECT_EQ(rt().sprites().number_of("box16"), 0);
    ASSERT_NE(rt().sprites().get(std::string("anim4")), nullptr);
    EXPECT_EQ(rt().misses().total(), 0);

    // find_if_any and has only ask, so a negative answer leaves the tally at 0. Code that expects
    // a name may be absent can use them without being charged for it.
    EXPECT_EQ(kinds().find_if_any("T_Uncounted"), kUnknownKind);
    EXPECT_FALSE(rt().sprites().has("sp_uncounted"));
    EXPECT_TRUE(rt().sprites().has("box32c"));
    EXPECT_EQ(rt().misses().total(), 0);

    // The same kind of question through find, number_of and get is counted, and each has its own
    // way to say no: kUnknownKind, -1 and a null pointer.
    EXPECT_EQ(kinds().find("T_Missing"), kUnknownKind);
    EXPECT_EQ(rt().sprites().number_of("sp_missing"), -1);
    EXPECT_EQ(rt().sprites().get(std::string("sp_gone")), nullptr);
    EXPECT_EQ(rt().misses().count(Miss::Kind), 1);
    EXPECT_EQ(rt().misses().count(Miss::Sprite), 2);
    // Misses by name lookup and by fetching a sprite share one list, in the order they happened.
    EXPECT_EQ(rt().misses().names(Miss::Sprite),
              (std::vector<std::string>{"sp_missing", "sp_gone"}));
    // Declaring after the fact is enough, because the counts are compared when the test is over.
    expect_misses(Miss::Kind, 1);
    expect_misses(Miss::Sprite, 2);
}

TEST_F(Lookups, ADestroyHandlerThatThrowsIsCaughtAndCounted) {
    add_room(0);
    rt().start(0);
    Instance& bad = rt().create<T_BadDestroy>(0, 0);
    const InstanceId id = bad.id();
    rt().create<T_Counted>(0, 0);
    // kNoKind stands for any kind here, so both instances are to go. The count of 0 below shows
    // that a throwing handler keeps neither its own instance nor the other one alive.
    EXPECT_NO_THROW(rt().destroy_kind(kNoKind));  // the walk goes on past the fault
    EXPECT_FALSE(rt().exists(id));
    EXPECT_EQ(rt().count(kNoKind), 0);
    EXPECT_EQ(rt().misses().names(Miss::Fault),
              std::vector<std::string>{"T_BadDestroy destroy: destroy went wrong"});
    expect_misses(Miss::Fault, 1);
}

// The shared check, run on whole tests of the runtime fixture.
struct GuardCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table can capture nothing; they reach the
    // runtime through free functions such as rt() and kinds().
    void (*body)();
    std::vector<std::string> failures_mention;  // one entry per failure expected
};

class FixtureGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(FixtureGuard, FailsATestOnlyOnMissesItDidNotDeclare) {
    const GuardCase& c = GetParam();
    // Runs the body as a complete RuntimeTest and returns its failures as text, so that an
    // expected failure does not fail this test.
    const auto failures = testing_support::failures_of<RuntimeTest>(c.body);
    // This has to stop the test, since the loop below uses an index of failures to read
    // failures_mention.
    ASSERT_EQ(failures.size(), c.failures_mention.size()) << c.what;
    for (std::size_t i = 0; i < failures.size(); ++i)
        EXPECT_NE(failures[i].find(c.failures_mention[i]), std::string::npos)
            << c.what << ": " << failures[i];
    EXPECT_EQ(misses().total(), 0) << "the check starts the tally afresh";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixtureGuard,
    ::testing::Values(
        GuardCase{"no lookups", [] { rt().sprites().number_of("box16"); }, {}},
        GuardCase{"a missing sprite",
                  [] { rt().sprites().number_of("sp_no_such_sprite"); },
                  {"1 sprite miss(es), 0 expected: \"sp_no_such_sprite\""}},
        GuardCase{"a missing kind", [] { kinds().find("T_NoSuchKind"); }, {"\"T_NoSuchKind\""}},
        GuardCase{"a declared miss",
                  [] {
                      expect_misses(Miss::Sprite, 1);
                      rt().sprites().number_of("sp_no_such_sprite");
                  },
                  {}},
        GuardCase{"a declared miss that never came",
                  [] { expect_misses(Miss::Sprite, 1); },
                  {"0 sprite miss(es), 1 expected"}},
        GuardCase{"a probe", [] { rt().sprites().has("sp_no_such_sprite"); }, {}},
        GuardCase{"a handler that throws",
                  [] {
                      // The body has no fixture object to call add_room on, so it builds the room
                      // through rt() before it can start and create.
                      RoomDef r;
                      r.number = 0;
                      rt().add_room(r);
                      rt().start(0);
                      rt().destroy(rt().create<T_BadDestroy>(0, 0));
                  },
                  {"fault miss(es), 0 expected: \"T_BadDestroy destroy: destroy went wrong\""}}),
    [](const ::testing::TestParamInfo<GuardCase>& info) {
        std::string name;
        // googletest does not accept spaces in a parameter name, so only letters and digits are
        // kept: "a missing sprite" becomes "amissingsprite". Names must also be unique, so two
        // texts may not differ in the dropped characters alone. The cast is there because isalnum
        // is undefined for negative char values.
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

}  // namespace
