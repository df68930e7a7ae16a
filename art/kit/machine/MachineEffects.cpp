/*
 * Paints effects frame by frame as functions of the time t that `film` hands to each painter.
 * `transform` lays a shorter `burst` over its change of pictures, while `flames` stands alone.
 * Random numbers are reseeded inside every frame, so a given spark or tongue keeps its own values
 * from frame to frame.
 */
#include "art/kit/machine/Machine.h"

namespace art::effect {

Frames burst(double diameter, Color light, int count) {
    constexpr int kSparks = 18;
    const Picture flash = brush::glow(diameter, light);
    const Picture spark = brush::sparkle(diameter * 0.2, light.lighter(0.5));
    return film(count, {diameter, diameter}, [&](Picture& frame, double t) {
        const double spread = 1 - (1 - t) * (1 - t);
        // Rises over the first eighth, then fades to nothing at t = 1. At t = 0.5 it is 0.5, while
        // `spread` has already reached 0.75.
        const double left = std::min(1.0, t * 8) * (1 - t);
        frame.draw(flash, frame.center(), {.scale = 0.4 + 0.6 * spread, .opacity = left});
        frame.stroke(shape::circle(frame.center(), diameter * 0.44 * spread), light.lighter(0.6).alpha(left * left),
                     1 + 4 * left);
        Dice dice(1);
        for (int i = 0; i < kSparks; ++i) {
            const Point way = polar(diameter * dice.between(0.2, 0.42) * spread, 360.0 * i / kSparks);
            frame.draw(spark, frame.center() + way,
                       {.scale = dice.between(0.5, 1.1), .rotation = 90 * t, .opacity = 1.5 * left});
        }
    });
}

Frames transform(const Picture& from, const Picture& to, int count) {
    const Size size = Size{std::max(from.width(), to.width()), std::max(from.height(), to.height())}.grown(10);
    const Frames flash = burst(size.shorter(), color::kGold, (count + 1) / 2);
    const Motion settle = motion::pulse(0.12).during(0.4, 0.7) + motion::shine().during(0.65, 1);
    int index = 0;
    return film(count, size, [&](Picture& frame, double t) {
        constexpr double kSwitch = 0.4;
        const double glare = std::max(0.0, 1 - std::abs(t - kSwitch) * 4);
        const Picture shown = (t < kSwitch ? from : to).tinted(color::kCream, glare);
        drawPosed(frame, shown, frame.center(), t < kSwitch ? motion::shake(2)(t / kSwitch) : settle(t));
        // Counts on `film` painting each frame once and in order. With 30 frames the flash has 15
        // and starts at index 10; it peaks about two frames later, near the switch at t = 0.4.
        const int flashIndex = index++ - count / 3;
        if (flashIndex >= 0 && flashIndex < std::ssize(flash)) frame.draw(flash[flashIndex]);
    });
}

Frames flames(Size size, Color light, int count) {
    const double blob = size.shorter() * 0.7;
    const Picture tongue = brush::glow(blob, light);
    const int tongues = 8 + static_cast<int>(size.width * size.height / (blob * blob) * 9);
    return film(count, size, [&](Picture& frame, double t) {
        Dice dice(2);
        for (int i = 0; i < tongues; ++i) {
            // The ages are spread evenly and wrap at 1, so t = 1 repeats t = 0 and the loop
            // closes. Opacity is zero at both ends of an age, which hides the jump from top to
            // bottom.
            const double age = std::fmod(t + static_cast<double>(i) / tongues, 1);
            const double x =
                dice.between(blob / 2, size.width - blob / 2) + std::sin(age * kTurn + i) * blob * 0.15 * age;
            const double y = std::lerp(blob * 0.6, size.height - blob * 0.2, age);
            frame.draw(tongue, {x, y},
                       {.scale = 1 - 0.7 * age,
                        .opacity = std::sin(age * kTurn / 2) * 0.7,
                        .blend = Blend::Add,
                        .stretch = {0.85, 1.3}});
        }
    });
}

}  // namespace art::effect
