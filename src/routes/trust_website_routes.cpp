// The trust's website editor, branch 8 of the trust hub.

#include "routes/society_routes.h"

#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef SocietySiteInfoModuleRoutes::route()
{
    const std::vector<RouteRow> table{
        {"/anchor-site-info", "anchorSiteInfoName", "SocietySiteInfoPage"},
        {"society-site-home/:siteId", "siteInfoHomeName", "SocietySiteInfoHomePage", {path("siteId")}, "anchorSiteInfoName"},
        {"society-govbody-cate/:siteId", "siteInfoGovBodyCateName", "SocietySiteInfoHomeGoverningCategory", {path("siteId")}, "anchorSiteInfoName"},
        {"society-govbody", "governingBodyDetailName", "SocietySiteInfoHomeGoverningDetailPage", {path("siteId"), query("cId"), query("cName")}, "siteInfoGovBodyCateName"},
        {"society-site-cate-image/:siteId", "siteInfoSubImageName", "SocietySiteInfoCateImageGallaryPage", {path("siteId")}, "anchorSiteInfoName"},
        {"society-site-image", "siteInfoImageName", "SocietySiteInfoImageGallaryViewPage", {query("cId"), query("cName"), checkPath("siteId")}, "siteInfoSubImageName"},
        {"society-video-gallary/:siteId", "siteInfoVideoGallaryName", "SocietySiteInfoVideoGallaryPage", {path("siteId")}, "anchorSiteInfoName"},
        {"society-usefulllinks/:siteId", "siteInfoUsefullLinksName", "SocietyUsefulLinksPage", {path("siteId")}, "anchorSiteInfoName"},
        {"society-Testimonial/:siteId", "siteInfoTestimonialName", "SocietySiteInfoTestimonialPage", {path("siteId")}, "anchorSiteInfoName"},
        {"/site-info-dynamic", "siteInfoDyanmicTabName", "SocietySiteInfoDyanmicSubPage", {query("tabId"), query("tabName"), query("parentKey")}, "anchorSiteInfoName"},
        {"/site-info-subdyanmic", "societySubDyanmicTabName", "SocietySiteInfoDyanmicSubPage", {as("tabId", query("subId")), as("tabName", query("subName")), as("parentKey", query("subParentKey"))}, "siteInfoDyanmicTabName"},
        {"/society-about/:siteId", "siteInfoAboutName", "SocietySiteAboutSocietyPage", {path("siteId")}, "anchorSiteInfoName"},
        {"society-about-govbody-cate/:siteId", "siteInfoAboutGovBodyCateName", "SocietySiteInfoAboutGoverningCategory", {path("siteId")}, "anchorSiteInfoName"},
        {"society-about-govbody", "aboutGoverningBodyDetailName", "SocietySiteInfoAboutGoverningDetailPage", {path("siteId"), query("cId"), query("cName")}, "siteInfoAboutGovBodyCateName"},
        {"/society-about-administration/:siteId", "siteInfoAdministrationName", "SocietyAboutAdministrationPage", {path("siteId")}, "anchorSiteInfoName"},
        {"/society-accreditation/:siteId", "siteInfoAccreditationName", "SocietyHomeAccreditationPage", {path("siteId")}, "anchorSiteInfoName"},
        {"/society-accreditation-detail", "siteInfoAccreditationDetailName", "SocietyOneAccediationPage", {query("aId"), path("siteId")}, "siteInfoAccreditationName"},
    };
    return tagged(routeOf(table), "trust-website");
}

}  // namespace vantel
