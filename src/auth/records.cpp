#include "auth/records.h"

namespace vantel {

SevenAuthFields SevenAuthFields::copyWith(const Changes& c) const
{
    SevenAuthFields out = *this;
    auto take = [](LenientSwitch& field, const std::optional<bool>& v) {
        if (v)
            field = *v;
    };
    take(out.userPhoneNumber, c.userPhoneNumber);
    take(out.userEmail, c.userEmail);
    take(out.studentAadharNumber, c.studentAadharNumber);
    take(out.studentParentsPhoneNumber, c.studentParentsPhoneNumber);
    take(out.studentPrnEnrollNumber, c.studentPrnEnrollNumber);
    take(out.studentUniPrNumber, c.studentUniPrNumber);
    take(out.studentAbcId, c.studentAbcId);
    return out;
}

const std::vector<std::string_view>& SevenAuthFields::jsonKeys()
{
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> k;
        std::apply([&](const auto&... f) { (k.push_back(f.key), ...); }, vantelFields());
        return k;
    }();
    return keys;
}

const SevenAuthFields& defaultSevenAuthFields()
{
    static const SevenAuthFields all;
    return all;
}

}  // namespace vantel
