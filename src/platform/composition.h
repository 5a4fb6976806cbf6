// What becomes of a composition that the keyboard leaves before the clerk has chosen its text.
#pragma once

namespace warehouse {

/// A field that loses the keyboard while an input method is composing in it gets back the value
/// that it had before the composition began. Input that arrives while the field still has the
/// keyboard, from the clerk's keys or from a commit asked for first, is kept: ibus commits the
/// chosen text then. fcitx5 instead commits its raw pre-edit ("lan se") once a click has moved
/// the keyboard elsewhere, and nothing of that was chosen.
void restoreFieldsLeftInComposition();

} // namespace warehouse
