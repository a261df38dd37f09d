#pragma once
// The device's vibrator. The game only asks for short buzzes of a given
// length; each platform decides how that is felt.
class Vibration {
public:
    virtual ~Vibration() = default;

    // Buzzes for `milliseconds`; zero or less does nothing.
    virtual void Vibrate(int milliseconds) = 0;

    // The vibrator of the platform this build runs on.
    static Vibration& Platform();
};
