/*
 * Forwards clicks on a button, the assigned one or else its own object's, to OnButtonPressed.
 */
#include "home/HomeButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void HomeButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    engine::Button* b = button.Get();
    if (!b) return;
    // The handler holds a Ref and checks it on each click, so a null or disabled component ignores
    // the click.
    const engine::Ref<HomeButton> self(this);
    b->onClick.Subscribe([self] {
        if (HomeButton* home = self.Get(); home && home->isActiveAndEnabled()) home->OnButtonPressed();
    });
}
