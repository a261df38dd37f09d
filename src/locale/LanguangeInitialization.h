#pragma once
// The game is played in English: every launch selects it.
class LanguangeInitialization {
public:
    LanguangeInitialization() = delete;

    static void InitializeLangiage();
};
