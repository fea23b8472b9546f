/*
 * Enters the bad-ending components and the ChInfo components in the engine's registry, each under
 * a string equal to its class name.
 */
#include "engine/scene_io/Registry.h"
#include "game/register.h"
#include "game/story/ChInfoDog.h"
#include "game/story/ChInfoMa.h"
#include "game/story/ChInfoMain.h"
#include "game/story/ChInfoPa.h"
#include "game/story/chapter1dog1.h"
#include "game/story/chapter1dog2.h"
#include "game/story/chapter1dog3.h"
#include "game/story/chapter1grandpa1.h"
#include "game/story/chapter1grandpa1grandpa.h"
#include "game/story/chapter1granny1.h"
#include "game/story/chapter1granny1granny.h"

namespace game {

// The key is a literal and is not derived from the type, so renaming a class does not change it. A
// new component here needs both its include above and a line below, with the type and the string
// kept in step by hand.
void RegisterBadEnd(engine::Registry& registry) {
  registry.Register<chapter1granny1>("chapter1granny1");
  registry.Register<chapter1granny1granny>("chapter1granny1granny");
  registry.Register<chapter1grandpa1>("chapter1grandpa1");
  registry.Register<chapter1grandpa1grandpa>("chapter1grandpa1grandpa");
  registry.Register<chapter1dog1>("chapter1dog1");
  registry.Register<chapter1dog2>("chapter1dog2");
  registry.Register<chapter1dog3>("chapter1dog3");
  registry.Register<ChInfoMain>("ChInfoMain");
  registry.Register<ChInfoMa>("ChInfoMa");
  registry.Register<ChInfoPa>("ChInfoPa");
  registry.Register<ChInfoDog>("ChInfoDog");
}

}  // namespace game
