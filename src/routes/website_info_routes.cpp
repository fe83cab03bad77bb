// The institute website editor ("Junction": the institute variant).

#include "routes/route_classes.h"
#include "routes/route_kit.h"

namespace vantel {

using namespace rows;

RouteDef WebsiteInfoRoutes::route(const QString& mode)
{
    const int variant = variantFor(mode, "Junction", institute, member);
    // The website id: in the member variant from the top route's path; the
    // institute variant's pages get none.
    const RouteArg siteId = only(member, path("id"));
    const Cell U{"UpdateWebsiteInfo_User", "UpdateWebsiteInfo_JKS"};
    const Cell H{"LandingLooksHome_User", "LandingLooksHome_JKS"};
    const Cell other = "landingLooksOtherName";
    const Cell otherSub = "landingLooksOtherSubTabName";
    const std::vector<RouteRow> table{
        {{"/user-update-website-info/:id", "/website-info"}, U, "UpdateWebsiteInfoPage", {siteId}},
        {{"user-landing-looks-home", "ins-landing-looks-home"}, H, "LandingLooksHome", {siteId}, U},
        {{"user-landing-looks-header", "ins-landing-looks-header"}, {"LandingLooksHeader_User", "LandingLooksHeader_JKS"}, "LandingHomeHeaderPage", {}, H},
        {{"user-landing-looks-background-theme", "ins-landing-looks-background-theme"}, {"LandingLooksBackGroundTheme_User", "LandingLooksBackGroundTheme_JKS"}, "LandingHomeBackgroundThemePage", {}, H},
        {{"user-landing-looks-about-institute", "ins-landing-looks-about-institute"}, {"LandingLooksAboutInstitute_User", "LandingLooksAboutInstitute_JKS"}, "LandingHomeAboutInsPage", {}, H},
        {{"user-landing-looks-quick-links", "ins-landing-looks-quick-links"}, {"LandingLooksQuickLinks_User", "LandingLooksQuickLinks_JKS"}, "LandingHomeQuickLinksPage", {}, H},
        {{"user-landing-looks-accreditation", "ins-landing-looks-accreditation"}, {"LandingLooksAccreditation_User", "LandingLooksAccreditation_JKS"}, "LandingHomeAccreditationPage", {}, H},
        {{"user-one-accreditation", "ins-one-accreditation"}, {"OneAccreditation_User", "OneAccreditation_JKS"}, "OneAccediationPage", {query("accreditationId")}, {"LandingLooksAccreditation_User", "LandingLooksAccreditation_JKS"}},
        {{"user-landing-home-uni-batch", "ins-landing-home-uni-batch"}, {"landingUniBatchGalleryName_User", "landingUniBatchGalleryName_JKS"}, "LandingHomeUniversalBatchPage", {siteId}, H},
        {{"user-landing-looks-gallery", "ins-landing-looks-gallery"}, {"LandingLooksGallery_User", "LandingLooksGallery_JKS"}, "LandingHomeImageGallaryPage", {query("bId"), siteId}, {"landingUniBatchGalleryName_User", "landingUniBatchGalleryName_JKS"}},
        {{"user-image-gallery-view", "ins-image-gallery-view"}, {"landingLooksGalleryViewName_User", "landingLooksGalleryViewName_JKS"}, "LandingHomeImageGallaryViewPage", {query("cId"), query("cName"), checkQuery("bId")}, {"LandingLooksGallery_User", "LandingLooksGallery_JKS"}},
        {{"user-landing-home-video-uni-batch", "ins-landing-home-video-uni-batch"}, {"landingUniBatchVideoGalleryName_User", "landingUniBatchVideoGalleryName_JKS"}, "LandingHomeVideoUniversalBatchPage", {siteId}, H},
        {{"user-landing-looks--video-gallery", "ins-landing-looks--video-gallery"}, {"landingLooksVideoGalleryName_User", "landingLooksVideoGalleryName_JKS"}, "LandingHomeVideoGallaryPage", {query("bId")}, {"landingUniBatchVideoGalleryName_User", "landingUniBatchVideoGalleryName_JKS"}},
        {{"user-landing-looks-footer", "ins-landing-looks-footer"}, {"LandingLooksFooter_User", "LandingLooksFooter_JKS"}, "LandingHomeFooterPage", {}, H},
        {{"user-landing-testimonial", "ins-landing-testimonial"}, {"landingHomeTestimonialName_User", "landingHomeTestimonialName_JKS"}, "LandingHomeTestimonialPage", {}, H},
        {{"user-landing-home-active-tabs", "ins-landing-home-active-tabs"}, {"landingHomeActiveTabsName_User", "landingHomeActiveTabsName_JKS"}, "LandingHomeActiveTabPage", {}, H},
        {{"user-landing-home-usefullinks", "ins-landing-home-usefullinks"}, {"landingHomeUsefulLinksName_User", "landingHomeUsefulLinksName_JKS"}, "LandingHomeUsefulLinksPage", {}, H},
        {{"user-landing-home-governing-category", "ins-landing-home-governing-category"}, {"landingHomeGoverningCategoryName_User", "landingHomeGoverningCategoryName_JKS"}, "GoverningCategoryPage", {siteId}, H},
        {{"user-landing-home-governing-detail", "ins-landing-home-governing-detail"}, {"landingHomeGoverningDetailName_User", "landingHomeGoverningDetailName_JKS"}, "GoverningDetailPage", {query("cId"), query("cName")}, {"landingHomeGoverningCategoryName_User", "landingHomeGoverningCategoryName_JKS"}},
        {{"user-landing-home-student-corner", "ins-landing-home-student-corner"}, {"landingStudentCornerName_User", "landingStudentCornerName_JKS"}, "StudentCornerPage", {pathOpt("id")}, H},
        {{"user-student-corner-second", "ins-student-corner-second"}, {"landingStudentCornerSecondName_User", "landingStudentCornerSecondName_JKS"}, "StudentCornerSecondLevelPage", {pathOpt("id"), query("firstId"), query("firstName")}, {"landingStudentCornerName_User", "landingStudentCornerName_JKS"}},
        {{"user-student-corner-third", "ins-student-corner-third"}, {"landingStudentCornerThirdName_User", "landingStudentCornerThirdName_JKS"}, "StudentCornerThirdLevelPage", {query("firstId"), query("firstName"), query("secondId"), query("secondName")}, {"landingStudentCornerSecondName_User", "landingStudentCornerSecondName_JKS"}},
        {{"user-site-dynamic-tab", "ins-site-dynamic-tab"}, {"landingDyanmicTabName_User", "landingDyanmicTabName_JKS"}, "SiteInfoDyanmicSubPage", {pathOpt("id"), query("tabId"), query("tabName"), query("parentKey")}, H},
        {{"user-site-sub-dynamic-tab", "ins-site-sub-dynamic-tab"}, {"landingSubDyanmicTabName_User", "landingSubDyanmicTabName_JKS"}, "SiteInfoDyanmicSubPage", {pathOpt("id"), as("tabId", query("subId")), as("tabName", query("subName")), as("parentKey", query("subParentKey"))}, {"landingDyanmicTabName_User", "landingDyanmicTabName_JKS"}},
        {{"user-landing-about-us", "ins-landing-about-us"}, {"LandingAboutUs_User", "LandingAboutUs_JKS"}, "LandingLookAboutUsPage", {siteId}, U},
        {{"user-landing-about-society", "ins-landing-about-society"}, {"LandingAboutSociety_User", "LandingAboutSociety_JKS"}, "LandingAboutSocietyPage", {siteId}, {"LandingAboutUs_User", "LandingAboutUs_JKS"}},
        {{"user-about-society-gov-detail", "ins-about-society-gov-detail"}, {"landingAboutSocietyDetailName_User", "landingAboutSocietyDetailName_JKS"}, "SocietyGoverningDetailPage", {query("cId"), query("cName")}, {"LandingAboutSociety_User", "LandingAboutSociety_JKS"}},
        {{"user-landing-about-ins", "ins-landing-about-ins"}, {"LandingAboutInstitute_User", "LandingAboutInstitute_JKS"}, "LandingAboutInstitutePage", {}, {"LandingAboutUs_User", "LandingAboutUs_JKS"}},
        {{"user-landing-about-administration", "ins-landing-about-administration"}, {"LandingAboutAdministration_User", "LandingAboutAdministration_JKS"}, "LandingAboutAdministrationPage", {}, {"LandingAboutUs_User", "LandingAboutUs_JKS"}},
        {{"user-landing-about-academic-cources", "ins-landing-about-academic-cources"}, {"LandingAboutAcademiced_User", "LandingAboutAcademiced_JKS"}, "LandingAcademicCoursesPage", {siteId}, U},
        {{"user-landing-about-one-academic-cources", "ins-landing-about-one-academic-cources"}, {"LandingAboutOneAcademiceD_User", "LandingAboutOneAcademiceD_JKS"}, "OneAcademicCoursesPage", {siteId, query("acId")}, {"LandingAboutAcademiced_User", "LandingAboutAcademiced_JKS"}},
        {{"user-landing-about-one-academic-cources-detail", "ins-landing-about-one-academic-cources-detail"}, {"AcademicDetailed_User", "AcademicDetailed_JKS"}, "SubHeadAcademicCoursesPage", {query("acId"), query("tId")}, {"LandingAboutOneAcademiceD_User", "LandingAboutOneAcademiceD_JKS"}},
        {{"user-w-all-depart", "ins-w-all-depart"}, {"wDAllDepartName_User", "wDAllDepartName_JKS"}, "SiteInfoAllDeparmentPage", {siteId}, U},
        mount(DepartSiteInfoRoutes::route(variant == institute ? QStringLiteral("InsSiteInfo") : QStringLiteral("SiteInfo")), {"wDAllDepartName_User", "wDAllDepartName_JKS"}),
        {{"user-w-admissin-siteinfo/:aId", "ins-w-admissin-siteinfo/:aId"}, {"wAdmissionSiteInfoName_User", "wAdmissionSiteInfoName_JKS"}, "AdmissionSiteInfoPage", {path("aId"), siteId}, U},
        {{"user-w-library-siteinfo/:lId", "ins-w-library-siteinfo/:lId"}, {"wLibrarySiteInfoName_User", "wLibrarySiteInfoName_JKS"}, "LibrarySiteInfoPage", {path("lId")}, U},
        {{"user-w-examination-siteinfo", "ins-w-examination-siteinfo"}, {"wExaminationSiteInfoName_User", "wExaminationSiteInfoName_JKS"}, "ExaminationSiteInfoPage", {pathOpt("id"), query("insId")}, U},
        {"landing-looks-other", other, "LandingLooksOtherPage", {pathOpt("id")}, U},
        {"landing-looks-other-direct-tab", "landingLooksOtherDirectTabName", "LandingLooksOtherTabPage", {pathOpt("id"), query("whichTab"), fixed("subTab", "")}, other},
        {"landing-looks-other-sub-tab", otherSub, "LandingLooksOtherSubTabPage", {pathOpt("id"), query("whichTab")}, other},
        {"landing-looks-other-one-direct-tab", "landingLooksOtherOneDirectTabName", "LandingLooksOtherTabPage", {pathOpt("id"), query("whichTab"), query("subTab")}, otherSub},
        {"landing-looks-other-direct-sub-tab", "landingLooksOtherDirectSubTabName", "LandingLooksOtherDirectSubTabPage", {query("pId"), query("subTab"), query("pName"), query("whichTab")}, "landingLooksOtherOneDirectTabName"},
        {"landing-looks-other-activity-tab", "landingLooksOtherActivityTabName", "OtherSiteInfoActivityCategory", {pathOpt("id"), query("activityType"), query("whichTab")}, otherSub},
        {"landing-looks-one-activity", "landingLooksOneActivityName", "OtherSiteInfoOneActivity", {query("activityType"), query("whichTab"), query("cId"), query("cName")}, "landingLooksOtherActivityTabName"},
        {"site-info-all-home-about", "siteInfoAllHomeAboutName", "SiteInfoAllHomeAboutPage", {}, other},
        {"site-info-principal-message", "siteInfoPrincipalMessageName", "SiteInfoPrincipalMessagePage", {}, other},
        {"ins-site-sub-dynamic-tab", "siteInfoDynamicName", "SiteInfoOneDynamicPage", {siteId, query("tabId"), query("tabName"), query("parentKey")}, U},
    };
    return tagged(routeOf(table, variant), "website-info");
}

}  // namespace vantel
