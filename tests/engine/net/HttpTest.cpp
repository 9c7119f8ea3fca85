/*
 * Checks the HTTP GET helper against a local fake server, and the escaping of text for use in a
 * URL path. The request tests look at success, status, body and error together: a failed request
 * must come back with an error text and no usable body, and it must end within its timeout.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/FakeWebServer.h"

namespace {

using namespace std::chrono_literals;

using testsupport::FakeWebServer;
using testsupport::Response;

TEST(HttpTest, GetsBodyOnlyForSuccessfulBoundedAnswers) {
    // One byte over the limit, so this is the smallest body that has to be turned down.
    const std::string big(eng::kHttpMaxBodyBytes + 1, 'x');
    FakeWebServer server({
        {"/region/", Response("200 OK", "EU")},
        {"/empty", Response("204 No Content", "")},
        {"/missing", Response("404 Not Found", "no such page")},
        {"/big", Response("200 OK", big)},
        // No length announced: the cap must hold while the body streams in.
        {"/big-unannounced", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big},
        {"/moved", Response("302 Found", "", "Location: /region/\r\n")},
        {"/to-file", Response("302 Found", "", "Location: file:///etc/passwd\r\n")},
        {"/to-ftp", Response("302 Found", "", "Location: ftp://127.0.0.1/x\r\n")},
    });
    struct Case {
        const char* path;
        bool ok;
        long status;
        std::string body;
        const char* error;
    };
    // The status is kept even when the request fails: the oversized answers report 200 with an
    // empty body. A redirect to another http path is followed and ends in the target's 200, while
    // one to file or ftp stops at the 302 itself.
    const Case cases[] = {
        {"/region/", true, 200, "EU", ""},
        {"/empty", true, 204, "", ""},
        {"/missing", false, 404, "", "status 404"},
        {"/big", false, 200, "", "larger than"},
        {"/big-unannounced", false, 200, "", "larger than"},
        {"/moved", true, 200, "EU", ""},
        {"/to-file", false, 302, "", ""},
        {"/to-ftp", false, 302, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const eng::HttpResponse response = eng::HttpGet(server.Url(c.path), 3s);
        EXPECT_EQ(response.ok, c.ok) << response.error;
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.error.empty(), c.ok);
        EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
    }
}

TEST(HttpTest, RefusesOtherSchemesWithoutRequest) {
    FakeWebServer server({});
    const std::string urls[] = {
        "file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/x", "not a url", "",
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const eng::HttpResponse response = eng::HttpGet(url, 1s);
        EXPECT_FALSE(response.ok);
        // Status 0 means that no HTTP answer was received at all.
        EXPECT_EQ(response.status, 0);
        EXPECT_TRUE(response.body.empty());
        EXPECT_FALSE(response.error.empty());
    }
    EXPECT_EQ(server.requests(), 0);
}

TEST(HttpTest, SilentServerFailsAtTimeout) {
    FakeWebServer server({});
    const auto start = std::chrono::steady_clock::now();
    const eng::HttpResponse response = eng::HttpGet(server.Url("/silent"), 300ms);
    EXPECT_FALSE(response.ok);
    EXPECT_FALSE(response.error.empty());
    // The bound is ten times the 300 ms timeout, so a slow machine does not fail the test, but a
    // call that ignores its timeout does.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST(HttpTest, EscapesTextAsOnePathSegment) {
    const std::pair<std::string, std::string> cases[] = {
        {"203.0.113.7", "203.0.113.7"},         {"2001:db8::1", "2001%3Adb8%3A%3A1"},
        {"a b/c?d#e%", "a%20b%2Fc%3Fd%23e%25"}, {"..", "%2E%2E"},
        {"\xC3\xA9-_~", "%C3%A9-_~"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(eng::HttpEscapePathSegment(text), escaped) << text;
}

} // namespace
