#pragma once
// A fresh engine for the menu screens: press buttons by name, read labels, see the save file and
// the addresses handed to the platform.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/Application.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MenuFixture : public ::testing::Test, public engine::ApplicationListener {
 protected:
  // The engine exists before the test body, so values set there are not reset by its creation.
  void SetUp() override {
    engine::Application::SetListener(this);
    t_ = std::make_unique<testing_support::TestEngine>();
  }
  void TearDown() override {
    t_.reset();
    engine::Application::SetListener(nullptr);
    engine::Application::ResetForTests();
  }

  void OnOpenUrl(std::string_view url) override { urls.emplace_back(url); }

  testing_support::TestEngine& T() { return *t_; }
  // A fresh process with another configuration (one engine at a time).
  void Begin(engine::EngineConfig config) {
    t_.reset();
    t_ = std::make_unique<testing_support::TestEngine>(config);
  }

  // Loads a scene and runs the frame in which its objects start.
  void Open(const std::string& scene) {
    ASSERT_TRUE(T().Load(scene)) << scene;
    T().Frames(1);
  }
  std::string SceneName() { return T().engine().activeScene().name(); }

  // Any activity, like the scene's own references.
  engine::GameObject* Any(const std::string& name) { return T().engine().activeScene().FindAny(name); }
  bool Shown(const std::string& name) {
    engine::GameObject* o = Any(name);
    return o && o->activeInHierarchy();
  }

  void Click(const std::string& button) {
    engine::GameObject* o = T().Find(button);
    ASSERT_NE(o, nullptr) << "no active button " << button;
    engine::Button* b = o->GetComponent<engine::Button>();
    ASSERT_NE(b, nullptr) << button << " is no button";
    b->Click();
  }

  std::string TextOf(const std::string& name) {
    engine::GameObject* o = Any(name);
    engine::Text* text = o ? o->GetComponent<engine::Text>() : nullptr;
    EXPECT_NE(text, nullptr) << "no text " << name;
    return text ? text->text : "";
  }
  std::string SpriteOf(const std::string& name) {
    engine::GameObject* o = Any(name);
    engine::Image* image = o ? o->GetComponent<engine::Image>() : nullptr;
    EXPECT_NE(image, nullptr) << "no image " << name;
    return image ? image->sprite : "";
  }

  int CountNamed(const std::string& name) {
    int n = 0;
    for (const auto& o : T().engine().activeScene().objects()) {
      if (o && !o->destroyed() && o->name == name) ++n;
    }
    return n;
  }

  std::filesystem::path SaveFile() { return T().engine().saves().Folder() / "save.txt.json"; }
  std::string SaveText() {
    std::ifstream in(SaveFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::vector<std::string> urls;

 private:
  std::unique_ptr<testing_support::TestEngine> t_;
};
