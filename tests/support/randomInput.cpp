// The random driver: each action a short script of XTest input, chosen and
// shaped by the seeded generator.
#include "randomInput.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "sketchScreen.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keys never tapped at random: those with no symbol (no key of this
// keyboard), Escape (it ends the session), and those whose tap would change
// the server rather than send a key: locks and latches (they would change
// what every later key means: m would become M), group switches, XKB's
// pointer, AccessX and server actions (Terminate_Server among them) and
// XFree86's VT switches, grab breaks and logging.
bool leftOut(KeySym sym) {
    switch (sym) {
    case NoSymbol:
    case XK_Escape:
    case XK_Caps_Lock:
    case XK_Shift_Lock:
    case XK_Num_Lock:
    case XK_Scroll_Lock:
    case XK_Mode_switch:
        return true;
    default:
        return (sym >= 0xFE00 && sym <= 0xFEFF) || (sym >= 0x1008FE00 && sym <= 0x1008FEFF);
    }
}

}  // namespace

unsigned inputSeed(const char* who, const char* name, unsigned fallback) {
    unsigned seed = fallback;
    const char* text = std::getenv(name);
    if (text && *text) seed = (unsigned)std::strtoul(text, nullptr, 10);
    std::printf("%s: random input seed %u (replay with %s=%u)\n", who, seed, name, seed);
    std::fflush(stdout);
    return seed;
}

unsigned freshSeed() { return std::random_device()(); }

RandomInput::RandomInput(XSession& x, unsigned seed, Repertoire repertoire)
    : rng(seed), x(x), repertoire(repertoire), buttons(repertoire == Basic ? 5 : 9) {
    mCode = XKeysymToKeycode(x.dpy, XK_m);
    if (repertoire == Basic) return;
    int low = 0, high = 0, perCode = 0;
    XDisplayKeycodes(x.dpy, &low, &high);
    KeySym* map = XGetKeyboardMapping(x.dpy, low, high - low + 1, &perCode);
    // A tap alone meets the key's first level: no modifier is held, and no
    // key that locks or latches one is ever sent.
    for (int code = low; map && code <= high; ++code) {
        if (!leftOut(map[(code - low) * perCode])) keys.push_back(code);
    }
    if (map) XFree(map);
    tapped.assign(keys.size(), false);
}

void RandomInput::press(unsigned button) {
    x.setButton(button, true);
    held[button] = true;
    pressed[button] = true;
}

void RandomInput::release(unsigned button) {
    x.setButton(button, false);
    held[button] = false;
}

void RandomInput::releaseAll() {
    for (unsigned b = 1; b <= buttons; ++b) {
        if (held[b]) release(b);
    }
}

void RandomInput::randomPlace(int& px, int& py) {
    px = uniform(0, x.width - 1);
    py = uniform(0, x.height - 1);
    if (uniform(0, 9) == 0) px = uniform(0, 1) ? 0 : x.width - 1;
    if (uniform(0, 9) == 0) py = uniform(0, 1) ? 0 : x.height - 1;
}

void RandomInput::restingPlace(int& px, int& py) {
    px = uniform(100, x.width - 100);
    py = uniform(100, x.height - 100);
}

void RandomInput::act() {
    int px, py;
    switch (uniform(0, repertoire == Basic ? 9 : 11)) {
    case 0:  // a move, a drag if a button is down
        randomPlace(px, py);
        x.moveTo(px, py);
        break;
    case 1:  // any button down
        press(uniform(1, buttons));
        break;
    case 2:  // a held button up
        for (unsigned b = 1; b <= buttons; ++b) {
            if (held[b] && uniform(0, 1)) release(b);
        }
        break;
    case 3: {  // a long hold at rest: one point more every update
        restingPlace(px, py);
        x.moveTo(px, py);
        unsigned b = uniform(1, 3);
        press(b);
        x.idle(uniformSeconds(0.3, 2.0));
        if (uniform(0, 3)) release(b);
        break;
    }
    case 4: {  // a drag in small random steps
        restingPlace(px, py);
        x.moveTo(px, py);
        unsigned b = uniform(1, 3);
        press(b);
        for (int i = uniform(10, 150); i > 0; --i) {
            px = std::min(std::max(px + uniform(-20, 20), 0), x.width - 1);
            py = std::min(std::max(py + uniform(-20, 20), 0), x.height - 1);
            x.moveTo(px, py);
            pause(uniform(0, 2));
        }
        if (uniform(0, 3)) release(b);
        break;
    }
    case 5: {  // a click off the button
        restingPlace(px, py);
        x.moveTo(px, py);
        unsigned b = uniform(1, buttons);
        press(b);
        release(b);
        break;
    }
    case 6: {  // a click anywhere in the button's square
        x.moveTo(uniform(0, 2 * buttonRadius - 1), x.height - uniform(1, 2 * buttonRadius - 1));
        unsigned b = uniform(1, 3);
        press(b);
        x.idle(uniformSeconds(0.0, 0.2));
        release(b);
        break;
    }
    case 7:
        x.tap(XK_space);
        break;
    case 8:
        x.tap(XK_m);
        ++mTaps;
        break;
    case 10:
        tapAnyKeys();
        break;
    case 11:
        dragToEdge(uniform(0, 3));
        break;
    default:
        x.idle(uniformSeconds(0.0, 0.3));
        break;
    }
}

bool RandomInput::actFor(double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        act();
        if (!x.sketch->running()) return false;
    }
    if (repertoire == Everything) completeRepertoire();
    return x.sketch->running();
}

void RandomInput::tapKey(size_t index) {
    x.tapCode(keys[index]);
    tapped[index] = true;
    if (keys[index] == mCode) ++mTaps;
}

void RandomInput::tapAnyKeys() {
    if (keys.empty()) return;
    for (int n = uniform(1, 8); n > 0; --n) {
        tapKey(uniform(0, (int)keys.size() - 1));
        pause(uniform(0, 20));
    }
}

void RandomInput::completeRepertoire() {
    int keysLeft = 0, buttonsLeft = 0, edgesLeft = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (tapped[i]) continue;
        tapKey(i);
        ++keysLeft;
        pause(uniform(0, 5));
    }
    for (unsigned b = 1; b <= buttons; ++b) {
        if (pressed[b]) continue;
        int px, py;
        restingPlace(px, py);
        x.moveTo(px, py);
        press(b);
        release(b);
        ++buttonsLeft;
    }
    for (int edge = 0; edge < 4; ++edge) {
        if (reached[edge]) continue;
        dragToEdge(edge);
        ++edgesLeft;
    }
    releaseAll();
    std::printf("random input: %zu keys, %u buttons, 4 edges; left to the end %d keys, %d buttons, %d edges\n",
                keys.size(), buttons, keysLeft, buttonsLeft, edgesLeft);
    std::fflush(stdout);
}

// The target is on the screen's edge, not the window's: with no window
// manager the window may lie a pixel off the origin, and the pointer stops
// at the screen's edge either way. A last move past it shows the clamp.
void RandomInput::dragToEdge(int edge) {
    int px, py;
    restingPlace(px, py);
    x.moveTo(px, py);
    unsigned b = uniform(1, 3);
    press(b);
    int tx = px, ty = py, beyondX = 0, beyondY = 0;
    reached[edge] = true;
    switch (edge) {
    case 0: tx = -x.originX; beyondX = -50; break;
    case 1: tx = x.server.width - 1 - x.originX; beyondX = 50; break;
    case 2: ty = -x.originY; beyondY = -50; break;
    default: ty = x.server.height - 1 - x.originY; beyondY = 50; break;
    }
    const int steps = uniform(5, 40);
    for (int i = 1; i <= steps; ++i) {
        x.moveTo(px + (tx - px) * i / steps, py + (ty - py) * i / steps);
        pause(uniform(0, 2));
    }
    x.moveTo(tx + beyondX, ty + beyondY);
    if (uniform(0, 3)) release(b);
}
