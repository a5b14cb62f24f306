#pragma once

// keyloom-convert run as a program over a small dictionary of kToolWords,
// written once for the suite.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OneDigitGroups.h"
#include "RunProgram.h"
#include "TempDir.h"
#include "base/DictionaryFormat.h"

namespace keyloom::testing {

class TConvertToolFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir = new TTempDir;
        dict = dir->Write("dict.dat", format::EncodeDictionary(kToolWords));
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }

    // The tool with --dict and the suite's dictionary before args.
    static TProgramResult Run(std::vector<std::string> args, const std::string& input = {},
                              TStdout where = TStdout::File) {
        args.insert(args.begin(), {"--dict", dict});
        return RunProgramTo(KEYLOOM_CONVERT, args, where, input);
    }

    static inline TTempDir* dir = nullptr;
    static inline std::string dict;
};

}  // namespace keyloom::testing
