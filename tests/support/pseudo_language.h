#pragma once
// The pseudo-language: every text of the catalogue in English a third longer and marked [like this~~~]
// (tools/i18n/pseudo.py, generated for the tests only), so a text a window shows without the marks never
// went through the catalogue.

#include "runtime/language.h"

namespace testing_support {

const rt::Language& pseudoLanguage();

} // namespace testing_support
