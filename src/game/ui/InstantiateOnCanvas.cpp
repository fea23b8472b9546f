/*
 * Creates, names and then parents the element, so one that finds no canvas still carries its name.
 */
#include "game/ui/InstantiateOnCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

engine::GameObject* InstantiateOnCanvas(std::string_view resourcePath, const std::string& name) {
  engine::GameObject* element = engine::Instantiate(resourcePath);
  if (!element) return nullptr;
  // Replaces the resource's own name; closing code such as PanelSetup::CloseSetup finds its panel
  // by this one.
  element->name = name;
  engine::GameObject* canvas = engine::Find("Canvas");
  if (!canvas) {
    engine::log::Line(std::string(resourcePath) + ": no object named \"Canvas\" to put \"" + name + "\" under");
    return element;
  }
  element->transform().SetParent(&canvas->transform(), false);
  return element;
}
