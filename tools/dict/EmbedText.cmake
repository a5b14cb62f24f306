# Turns a data file into a C++ source holding its text, so keyloom-dict
# needs no data file at run time.
# Usage: cmake -DINPUT=file.txt -DOUTPUT=file.cpp -DNAME=FunctionName -P EmbedText.cmake
file(READ ${INPUT} text)
# A raw string literal: the delimiter never occurs in a word list.
file(WRITE ${OUTPUT}.tmp "// Generated from ${INPUT}; edit that file instead.

#include <string_view>

namespace keyloom::wordlist {

std::string_view ${NAME}() {
    static const char text[] = R\"KEYLOOM_DATA(${text})KEYLOOM_DATA\";
    return {text, sizeof text - 1};
}

}  // namespace keyloom::wordlist
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
