#include "core/constant/app_constant.h"

namespace vantel {

QString AppConstant::getSearchFieldValue(const QString& label)
{
    static const std::pair<const char16_t*, const char16_t*> fields[] = {
        {u"Name", u"Name"},
        {u"GR No", u"studentGRNO"},
        {u"Roll No", u"studentROLLNO"},
        {u"Phone No", u"studentPhoneNumber"},
        {u"ABC Id", u"student_abc_id"},
        {u"PRN Enroll No", u"student_prn_enroll_number"},
        {u"Uni PR No", u"student_uni_pr_number"},
        {u"APAR Id", u"student_apar_id"},
    };
    for (const auto& [name, key] : fields)
        if (label == QStringView(name))
            return QString::fromUtf16(key);
    return {};
}

}  // namespace vantel
