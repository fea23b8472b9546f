// Animator bool parameters and the write log that tests read poses from.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/anim/Animator.h"

using namespace engine;

TEST(AnimatorTest, KeepsValuesAndEveryWriteInOrder) {
  testing_support::TestEngine t;
  auto* a = t.Build(R"({"name":"hand","components":[{"type":"Animator"}]})")->GetComponent<Animator>();
  EXPECT_FALSE(a->GetBool("walk"));  // never set
  a->SetBool("walk", true);
  a->SetBool("idle", false);
  a->SetBool("walk", true);  // a repeat is still a write
  a->SetBool("walk", false);
  EXPECT_FALSE(a->GetBool("walk"));
  const std::vector<std::pair<std::string, bool>> want{{"walk", true}, {"idle", false}, {"walk", true}, {"walk", false}};
  EXPECT_EQ(a->writes(), want);
  a->ClearWrites();
  EXPECT_TRUE(a->writes().empty());
  a->SetBool("idle", true);
  EXPECT_TRUE(a->GetBool("idle"));
  EXPECT_EQ(a->writes().size(), 1u);
}
