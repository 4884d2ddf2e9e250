/*
 * Marks the object in Start rather than Awake, which leaves time to move it to the top level.
 */
#include "tools/KeepAlive.h"

#include "engine/core/GameObject.h"

void KeepAlive::Start() { engine::GameObject::DontDestroyOnLoad(gameObject()); }
