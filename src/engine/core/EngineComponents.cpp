/*
 * Ties component type names to the engine's own classes in the Registry it is given. The Engine
 * constructor calls it once, after creating the registry and before it reads the build scene list
 * or any scene is loaded.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/PoseRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/scene_io/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

// The strings are the keys handed to the registry and are independent of the C++ class names:
// renaming a class leaves its key alone, while editing a string changes the key. A new engine
// component needs its own line here, together with its include above, to be registered with the
// others.
void RegisterEngineComponents(Registry& r) {
  r.Register<Camera>("Camera");
  r.Register<MeshRenderer>("MeshRenderer");
  r.Register<Light>("Light");
  r.Register<RenderSettings>("RenderSettings");
  r.Register<TextMesh>("TextMesh");
  r.Register<AudioSource>("AudioSource");
  r.Register<Canvas>("Canvas");
  r.Register<RectTransform>("RectTransform");
  r.Register<Image>("Image");
  r.Register<Text>("Text");
  r.Register<Button>("Button");
  r.Register<Slider>("Slider");
  r.Register<BoxCollider>("BoxCollider");
  r.Register<SphereCollider>("SphereCollider");
  r.Register<CapsuleCollider>("CapsuleCollider");
  r.Register<Rigidbody>("Rigidbody");
  r.Register<CharacterController>("CharacterController");
  r.Register<NavMeshAgent>("NavMeshAgent");
  r.Register<Animator>("Animator");
  r.Register<PoseRig>("PoseRig");
  r.Register<Joystick>("Joystick");
}

}  // namespace engine
