#pragma once
// What the car playthroughs' last lines show of "final": before the finish line no panel, then "WIN!" without
// the buttons, then the buttons with their labels and the caption image gone, then the main menu after the
// main-menu button. Reads the runner's output from the "final" scene event on.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace testing_support {

inline void ExpectCarEndingThenMenu(const std::string& log) {
  const size_t final = log.find(R"("event":"scene","name":"final")");
  ASSERT_NE(final, std::string::npos) << "the car never left";
  std::vector<nlohmann::json> states;
  bool menu = false;
  std::istringstream in(log.substr(final));
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object()) continue;
    if (j.value("event", "") == "state") states.push_back(j);
    if (j.value("event", "") == "scene" && j.value("name", "") == "main") menu = true;
  }
  ASSERT_GE(states.size(), 4u) << "the script's dumps in \"final\" are missing";
  auto active = [](const nlohmann::json& state, const char* name) {
    const auto& o = state["objects"][name];
    return o.is_object() && o["active"].get<bool>();
  };
  const nlohmann::json& road = states[0];
  const nlohmann::json& win = states[1];
  const nlohmann::json& buttons = states[2];
  EXPECT_FALSE(active(road, "Panel")) << "the end panel showed before the finish line: " << road["t"];
  EXPECT_FALSE(active(road, "Panel2"));

  EXPECT_TRUE(active(win, "Panel")) << "no end panel once the car crossed the line: " << win["t"];
  EXPECT_EQ(win["objects"]["FinishText"].value("text", ""), "WIN!");
  EXPECT_TRUE(active(win, "ImageText"));
  EXPECT_FALSE(active(win, "Panel2")) << "the buttons came with the title, not 5 s later";

  EXPECT_TRUE(active(buttons, "Panel2")) << "no buttons 5 s after the title: " << buttons["t"];
  EXPECT_TRUE(buttons["objects"]["ImageText"].is_null()) << "the caption image stayed";
  EXPECT_EQ(buttons["objects"]["TextRate"].value("text", ""), "RATE IT!");
  EXPECT_EQ(buttons["objects"]["TextMain"].value("text", ""), "MAIN MENU");

  EXPECT_TRUE(menu) << "the main-menu button did not load \"main\"";
  EXPECT_EQ(states.back().value("scene", ""), "main");
}

}  // namespace testing_support
