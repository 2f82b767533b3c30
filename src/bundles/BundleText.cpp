/*
 * Wraps a text in double quotation marks for log messages; quotes already inside the value are
 * copied unescaped.
 */
#include "bundles/BundleText.h"

std::string BundleText::Quoted(std::string_view value) {
    std::string text;
    text.reserve(value.size() + 2);
    text += '"';
    text += value;
    text += '"';
    return text;
}
