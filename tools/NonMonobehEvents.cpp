/*
 * Relays engine hooks to static events through the one component registered in instance_. Reading
 * instance() creates the host when needed, and each hook checks IsInstance() before raising its
 * event. Handlers are held by the static events, not by the host, so replacing the host keeps
 * them; the reset clears them.
 */
#include "tools/NonMonobehEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "tools/KeepAcrossScenes.h"

namespace Quarn::Utils::Components {

engine::Event<> NonMonobehEvents::OnStart;
engine::Event<> NonMonobehEvents::OnUpdate;
engine::Event<> NonMonobehEvents::OnAfterFrame;
engine::Event<> NonMonobehEvents::OnFixedStep;
engine::Event<> NonMonobehEvents::OnHostDestroyed;
engine::Ref<NonMonobehEvents> NonMonobehEvents::instance_;
static const engine::StaticReset resetStatics("NonMonobehEvents", [] {
    // The setter only drops the registration: it neither destroys the host nor raises
    // OnHostDestroyed.
    NonMonobehEvents::instance(nullptr);
    for (auto* e : {&NonMonobehEvents::OnStart, &NonMonobehEvents::OnUpdate, &NonMonobehEvents::OnAfterFrame,
                    &NonMonobehEvents::OnFixedStep, &NonMonobehEvents::OnHostDestroyed})
        e->Clear();
});

NonMonobehEvents* NonMonobehEvents::instance() {
    if (!instance_) return CreateInstance();
    return instance_.get();
}

void NonMonobehEvents::instance(NonMonobehEvents* value) { instance_ = value; }

NonMonobehEvents* NonMonobehEvents::CreateInstance() {
    engine::GameObject* host = engine::GameObject::Create("[NonMonobehEvents]");
    host->AddComponent<SceneManagment::KeepAcrossScenes>();
    auto* created = host->AddComponent<NonMonobehEvents>();
    // This replaces any earlier instance, whose hooks then stop raising events.
    instance(created);
    return created;
}

void NonMonobehEvents::Init() {
    // When nothing is registered, instance() creates a separate host here and this object is then
    // destroyed. Comparing objects, not components, spares a second component on the host itself.
    if (instance()->gameObject() != gameObject()) engine::GameObject::Destroy(gameObject());
}

bool NonMonobehEvents::IsInstance() const { return instance_.get() == this; }

void NonMonobehEvents::Start() {
    if (IsInstance()) OnStart.Invoke();
}

void NonMonobehEvents::Update() {
    if (IsInstance()) OnUpdate.Invoke();
}

void NonMonobehEvents::LateUpdate() {
    if (IsInstance()) OnAfterFrame.Invoke();
}

void NonMonobehEvents::FixedUpdate() {
    if (IsInstance()) OnFixedStep.Invoke();
}

void NonMonobehEvents::OnDestroy() {
    if (!IsInstance()) return;
    // Raised while the instance is still registered, so a handler reading instance() does not
    // create a new host in the middle of a scene being torn down.
    OnHostDestroyed.Invoke();
    // A handler may have registered another instance meanwhile; that one is kept.
    if (IsInstance()) instance_ = nullptr;
}

}  // namespace Quarn::Utils::Components
