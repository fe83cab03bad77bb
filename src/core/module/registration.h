#pragma once

// A module registers what it brings (pages, route tables, hooks) from its own
// folder, in a block that runs once when the program's library is loaded:
//
//   VANTEL_REGISTER(library_pages)
//   {
//       registerPage<LibraryAllBooksPage>("LibraryAllBooksPage");
//   }
//
// The name only has to be unique within its file. A block may only store
// things into registries (function-local statics): it runs before main and in
// no particular order relative to other blocks.

#define VANTEL_REGISTER_CAT2_(a, b) a##b
#define VANTEL_REGISTER_CAT_(a, b) VANTEL_REGISTER_CAT2_(a, b)
#define VANTEL_REGISTER(name)                                                                 \
    static void VANTEL_REGISTER_CAT_(vantelRegister_, name)();                                \
    namespace {                                                                               \
    [[maybe_unused]] const bool VANTEL_REGISTER_CAT_(vantelRegistered_, name) =               \
        (VANTEL_REGISTER_CAT_(vantelRegister_, name)(), true);                                \
    }                                                                                         \
    static void VANTEL_REGISTER_CAT_(vantelRegister_, name)()
