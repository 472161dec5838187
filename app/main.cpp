#include "window/edition_texts.h"

#include <cstdio>

int main()
{
    const auto& texts = pivora::TextsOf(pivora::Edition::PIVORA_EDITION);
    std::printf("%.*s: the window is not built yet.\n", int(texts.title.size()), texts.title.data());
    return 0;
}
