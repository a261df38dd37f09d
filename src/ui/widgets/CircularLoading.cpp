/*
 * Turns by speed times frame time: at 200 degrees per second, a 0.02 s frame adds 4 degrees.
 */
#include "ui/widgets/CircularLoading.h"

#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"

void CircularLoading::Update() {
    engine::RectTransform& rt = transform();
    rt.SetLocalRotation(rt.localRotation() + rotateSpeed * engine::Time::deltaTime());
}
