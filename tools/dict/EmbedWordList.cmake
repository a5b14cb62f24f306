# Turns a word list (one A-Z word a line, # comments) into a C++ source with
# the words as a sorted array, so the program needs no data file at run time.
# Usage: cmake -DINPUT=list.txt -DOUTPUT=words.cpp -P EmbedWordList.cmake
file(STRINGS ${INPUT} lines)
set(words)
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^[A-Z]+$")
    message(FATAL_ERROR "${INPUT}: \"${line}\" is not a word of the letters A-Z")
  endif()
  list(APPEND words ${line})
endforeach()
list(LENGTH words count)
list(REMOVE_DUPLICATES words)
list(LENGTH words unique)
if(NOT count EQUAL unique)
  message(FATAL_ERROR "${INPUT}: a word is listed twice")
endif()
list(SORT words)
list(JOIN words "\",\n    \"" body)
file(WRITE ${OUTPUT}.tmp "// Generated from ${INPUT}; edit that file instead.

#include \"tools/dict/Offensive.h\"

namespace keyloom::wordlist {

std::span<const std::string_view> OffensiveWords() {
    static constexpr std::string_view words[] = {
    \"${body}\"};
    return words;
}

}  // namespace keyloom::wordlist
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
