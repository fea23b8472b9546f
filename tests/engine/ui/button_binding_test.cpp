// Button bindings with one constant argument: what reaches the method, and what a scene file may not write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene_io/Registry.h"
#include "engine/scene_io/Resources.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

// Loads small scenes whose button is bound to a method with at most one constant argument, then
// clicks the button or reads the load error. The component here is the receiving end: it writes
// each call and its argument down as text, so one comparison shows which method ran, with what
// value and how often. Two table tests go through the scene loader, one with bindings that must
// work and one with bindings that must be refused. The last test sets the binding in code, past
// the loader, where a fault can only show at the click.
struct Target : Component {
  std::vector<std::string> calls;  // each call with its argument, as text
  void None() { calls.push_back("None"); }
  void Whole(int v) { calls.push_back("Whole " + std::to_string(v)); }
  // std::to_string prints a float with six decimals, which is why the tables expect 0.25 as
  // "0.250000".
  void Number(float v) { calls.push_back("Number " + std::to_string(v)); }
  void Say(const std::string& v) { calls.push_back("Say [" + v + "]"); }
  void Copy(std::string v) { calls.push_back("Copy [" + v + "]"); }
  static void Describe(ClassBuilder<Target>& c) {
    c.Method("None", &Target::None)
        .Method("Whole", &Target::Whole)
        .Method("Number", &Target::Number)
        .Method("Say", &Target::Say)
        .Method("Copy", &Target::Copy);
  }
};

class ButtonBindingTest : public ::testing::Test {
 protected:
  void SetUp() override { t.engine().registry().Register<Target>("Target"); }

  // A scene with the target and one button bound to `binding` (as it stands inside the JSON string).
  static std::string Scene(const std::string& binding) {
    // The binding is pasted in as it is, so the caller must already have escaped quotes and
    // backslashes for JSON. The button is component 0 of object 1, and the error test expects
    // exactly that path; adding an object or component before it changes the path.
    return R"({"objects":[{"name":"t","components":[{"type":"Target"}]},
      {"name":"b","components":[{"type":"Button","onClick":")" + binding + R"("}]}]})";
  }
  std::string ErrorOf(const std::string& binding) {
    std::vector<GameObject*> created;
    std::string error;
    EXPECT_FALSE(t.engine().resources().BuildFromText(Scene(binding), "menu.json", t.engine().activeScene(),
                                                      created, &error))
        << binding;
    return error;
  }
  testing_support::TestEngine t;
};

TEST_F(ButtonBindingTest, TheConstantReachesTheMethodAsItsParameterType) {
  struct Case {
    // Escapes are peeled off in three layers: C++, JSON, then the binding's own text syntax. In
    // the longest Say case the file holds \\\"hi\\\", the loader hands on \"hi\", and the method
    // receives "hi" with plain quotes.
    const char* binding;  // as written inside the JSON string
    const char* call;
  } cases[] = {
      {"Target.None", "None"},
      {"Target.None()", "None"},
      {"Target.Whole(1)", "Whole 1"},
      {"Target.Whole(-2147483648)", "Whole -2147483648"},
      {"Target.Whole( 7 )", "Whole 7"},
      {"Target.Number(0.25)", "Number 0.250000"},
      {"Target.Number(2)", "Number 2.000000"},
      {"Target.Number(-1.5e2)", "Number -150.000000"},
      {"Target.Say(\\\"hello\\\")", "Say [hello]"},
      {"Target.Say(\\\"\\\")", "Say []"},
      {"Target.Say(\\\"a, b) (c\\\")", "Say [a, b) (c]"},
      {"Target.Say(\\\"say \\\\\\\"hi\\\\\\\" \\\\\\\\ ok\\\")", "Say [say \"hi\" \\ ok]"},
      {"Target.Copy(\\\"Привет\\\")", "Copy [Привет]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binding);
    std::vector<GameObject*> created;
    std::string error;
    ASSERT_TRUE(t.engine().resources().BuildFromText(Scene(c.binding), "menu.json", t.engine().activeScene(), created,
                                                     &error))
        << error;
    ASSERT_EQ(created.size(), 2u);
    Target* target = created[0]->GetComponent<Target>();
    Button* button = created[1]->GetComponent<Button>();
    ASSERT_TRUE(target && button);
    // The first object of this very case is made the receiver, so the call is recorded by the
    // Target that is read two lines on.
    button->target = ObjRef(created[0]);
    button->Click();
    // Comparing the whole list also fails on a second call or a call to another method.
    EXPECT_EQ(target->calls, std::vector<std::string>{c.call});
    // Each case builds its objects into the same active scene, so they are removed before the next
    // case adds another "t" and "b".
    for (GameObject* o : created) t.engine().DestroyImmediate(o);
  }
}

// The range cases sit on both sides of a type's limit: 3000000000 is past the 2147483647 of an
// int, 1e39 fits a double but not a float (about 3.4e38), and 1e999 does not even fit a double.
TEST_F(ButtonBindingTest, AnArgumentThatDoesNotParseOrFitIsALoadErrorNamingFileAndPath) {
  struct Case {
    const char* binding;
    // Written as JSON string content, like the binding, because it is decoded before the search;
    // text that is not valid there makes the parse throw. The hint for Say keeps one backslash
    // before each quote after decoding, so it reads as it has to be typed in a scene file.
    const char* says;  // part of the message after the path
  } cases[] = {
      {"Target.Whole", "Whole takes a whole number: write it as Target.Whole(1)"},
      {"Target.Whole()", "Whole takes a whole number: write it as Target.Whole(1)"},
      {"Target.Whole(1.5)", "Whole takes a whole number, not 1.5"},
      {"Target.Whole(\\\"1\\\")", "Whole takes a whole number, not \\\"1\\\""},
      {"Target.Whole(3000000000)", "3000000000 is out of range for Whole's whole number"},
      {"Target.Whole(99999999999999999999)", "out of range"},
      {"Target.Whole(1,2)", "not a whole number, a number like 0.5 or a text in double quotes"},
      {"Target.Whole(+1)", "not a whole number"},
      {"Target.Whole(0x10)", "not a whole number"},
      {"Target.Whole(1", "must end with )"},
      {"Target.Whole(1))", "not a whole number"},
      {"Target.Whole(1) ", "must end with )"},
      {"Target.Number(.5)", "not a whole number"},
      {"Target.Number(1.)", "not a whole number"},
      {"Target.Number(nan)", "not a whole number"},
      {"Target.Number(1e999)", "out of range"},
      {"Target.Number(1e39)", "1e39 is out of range for Number's number"},
      {"Target.Number(\\\"x\\\")", "Number takes a number, not \\\"x\\\""},
      {"Target.Say", "Say takes a text in double quotes: write it as Target.Say(\\\\\\\"text\\\\\\\")"},
      {"Target.Say(hello)", "not a whole number, a number like 0.5 or a text in double quotes"},
      {"Target.Say(1)", "Say takes a text in double quotes, not 1"},
      {"Target.Say(\\\"open)", "no closing quote"},
      {"Target.Say(\\\"a\\\" \\\"b\\\")", "nothing may follow the closing quote"},
      {"Target.Say(\\\"a\\\\q\\\")", "only \\\\\\\" and \\\\\\\\ may follow a backslash"},
      {"Target.None(1)", "None takes no argument, not 1"},
      {"Target.Nope", "\\\"Target\\\" has no button method \\\"Nope\\\""},
      {"Nope.None", "no component class \\\"Nope\\\""},
      {"Target", "expected \\\"Class.Method\\\""},
      {"Target.(1)", "expected \\\"Class.Method\\\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binding);
    const std::string error = ErrorOf(c.binding);
    // A result of 0 from rfind with start 0 means the message begins with this prefix; finding it
    // further in does not count.
    EXPECT_EQ(error.rfind("menu.json: /objects/1/components/0/onClick: ", 0), 0u) << error;
    // The message quotes the binding as the file holds it, unescaped from JSON.
    const std::string says = nlohmann::json::parse(std::string("\"") + c.says + "\"").get<std::string>();
    EXPECT_NE(error.find(says), std::string::npos) << error;
  }
}

TEST_F(ButtonBindingTest, ABindingSetInCodeThatDoesNotResolveIsLoggedOnClickNotCalled) {
  // Nothing sets the button's target here, and the last click is still expected to reach the
  // Target on the button's own object.
  GameObject* b = t.Build(R"({"name":"b","components":[{"type":"Target"},{"type":"Button"}]})");
  Button* button = b->GetComponent<Button>();
  button->onClick = "Target.Whole(x)";
  button->Click();
  // Stops the test when nothing was logged, since back() on an empty container is undefined.
  ASSERT_FALSE(log::Kept().empty());
  EXPECT_NE(log::Kept().back().find("Button \"b\": \"Target.Whole(x)\": the argument x is not"), std::string::npos)
      << log::Kept().back();
  button->onClick = "Target.Whole(4)";
  button->Click();
  // The list holds "Whole 4" alone, so the first click called nothing, and the changed binding was
  // taken up by the second.
  EXPECT_EQ(b->GetComponent<Target>()->calls, std::vector<std::string>{"Whole 4"});
}

}  // namespace
