/*
 * Keeps the "no internet" panel in step with a repeating web probe. CheckLoop starts a probe,
 * waits and repeats, while each Probe runs as its own routine and sets the panel from its result.
 */
#include "game/services/CheckNet.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WaitForRequest.h"

void CheckNet::Start() {
  ShowPanel(false);
  StartRoutine(CheckLoop());
}

engine::Routine CheckNet::CheckLoop() {
  for (;;) {
    // Returns at once, so a probe slower than checkInterval overlaps the next one.
    CheckConnection();
    co_await engine::WaitSeconds{checkInterval};
  }
}

void CheckNet::CheckConnection() { StartRoutine(Probe()); }

engine::Routine CheckNet::Probe() {
  // Probes never wait for one another: on a slow network the last one to finish decides.
  engine::Engine& e = engine::Engine::Get();
  const engine::RequestId id = e.web().Get(e.config().probeUrl, e.config().probeTimeout);
  const engine::RequestResult result = co_await engine::WaitForRequest{id};
  ShowPanel(result != engine::RequestResult::Success);
}

void CheckNet::ShowPanel(bool offline) {
  engine::GameObject* panel = noInternetPanel.get();
  if (!panel) {
    engine::log::Line("CheckNet \"" + gameObject().name + "\": no noInternetPanel");
    return;
  }
  panel->SetActive(offline);
}
