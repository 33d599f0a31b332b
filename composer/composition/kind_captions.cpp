/*
 * Maps each barcode kind to the texts the windows show. The name comes from kindInfo, and the two
 * prompts come from a table indexed by kindIndex. The table's rows therefore have to stay in
 * kindIndex order. Each prompt is built from the UTF-16 literal on every call.
 */
#include "composer/composition/kind_captions.h"

#include <array>

namespace cm {

namespace {

struct KindCaptions {
    const char16_t* composition;
    const char16_t* batch;
};

constexpr std::array<KindCaptions, kKindCount> kCaptions{{
    {u"输入12个数字,自动生成校验码:", u"请输入12个起始条码数字:"},
    {u"输入7个数字,自动生成校验码:", u"请输入7个起始条码数字:"},
    {u"输入11个数字,自动生成校验码:", u"请输入11个起始条码数字:"},
    {u"输入6个数字,自动生成校验码:", u"请输入6个起始条码数字:"},
}};

const KindCaptions& captionsOf(BarcodeKind kind) {
    // There is no bounds check here, so kindIndex must return a value below kKindCount.
    return kCaptions[static_cast<std::size_t>(kindIndex(kind))];
}

}  // namespace

QString kindName(BarcodeKind kind) {
    const std::string_view name = kindInfo(kind).name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString compositionPrompt(BarcodeKind kind) {
    return QString::fromUtf16(captionsOf(kind).composition);
}

QString batchPrompt(BarcodeKind kind) { return QString::fromUtf16(captionsOf(kind).batch); }

}  // namespace cm
