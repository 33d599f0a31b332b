#pragma once
// The four retail code kinds, the check digit, the standard-code test and the module strings.
// Plain C++: texts are UTF-8.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace cm {

struct BarcodeKindInfo {
    std::string_view name;               // also what the library stores in its kind field
    int typedDigits;                     // digits the user types
    int codeLength;                      // typed digits + check digit
    std::string_view compositionPrompt;  // caption of the single-code digit box
    std::string_view batchPrompt;        // caption of the batch start-digit box
    bool markerOption;                   // quiet-zone markers "< >" offered
    int moduleCount;                     // length of the module string
};

inline constexpr int kKindCount = 4;
inline constexpr int kEan13 = 0;
inline constexpr int kEan8 = 1;
inline constexpr int kUpcA = 2;
inline constexpr int kUpcE = 3;

inline constexpr std::array<BarcodeKindInfo, kKindCount> kBarcodeKinds{{
    {"EAN-13", 12, 13, "输入12个数字,自动生成校验码:", "请输入12个起始条码数字:", true, 95},
    {"EAN-8", 7, 8, "输入7个数字,自动生成校验码:", "请输入7个起始条码数字:", true, 67},
    {"UPC-A", 11, 12, "输入11个数字,自动生成校验码:", "请输入11个起始条码数字:", false, 95},
    {"UPC-E", 6, 7, "输入6个数字,自动生成校验码:", "请输入6个起始条码数字:", false, 51},
}};

// The kind whose complete code has this many characters.
std::optional<int> kindOfCodeLength(std::size_t length);
std::optional<int> kindOfName(std::string_view name);

// 0..9, or -1 for a kind index outside 0..3. Non-digits and missing characters count as 0.
int checkDigit(int kind, std::string_view typedDigits);
// True when the code has the kind's complete length and ends in its check digit; true for any
// name that is not one of the four kinds.
bool isStandardCode(std::string_view code, std::string_view kindName);
// "1" dark / "0" light, one character per module, guards included, quiet zones excluded.
// Empty for a kind index outside 0..3.
std::string encodeModules(int kind, std::string_view code);

}  // namespace cm
