/*
 * An HTTP double that answers only the default version page, with status 200 and a body that
 * starts with this build's number; the constructor installs it through platform::setHttp.
 */
#include "support/current_version_page.h"

#include "app/version_check.h"
#include "common/web_links.h"

#include <gtest/gtest.h>

namespace testsupport {

class CurrentVersionPage::Page final : public platform::Http {
public:
    platform::HttpResult send(const platform::HttpRequest& request) override {
        platform::HttpResult result;
        // Any other URL fails the test and returns a Failed error with its text, so the caller
        // sees a network failure.
        if (request.url != weblinks::WebLinks::defaults().versionPage) {
            ADD_FAILURE() << "unexpected HTTP request: " << request.url.toString().toStdString();
            result.error = platform::HttpError::Failed;
            result.errorText = platform::httpErrorText(result.error);
            return result;
        }
        result.response.status = 200;
        result.response.body = QByteArray::number(app::OwnBuild) + " Tavelor https://example.com/";
        return result;
    }
};

CurrentVersionPage::CurrentVersionPage() : install_(platform::setHttp, std::make_unique<Page>()) {}

} // namespace testsupport
