/*
 * Requests run against a test server on this machine, and each test compares what the server
 * recorded with what the request reports: text, status, error and log lines. A transport error and
 * an HTTP error status are kept apart, and both make a request unsuccessful. Several tests also
 * read WebClient's static count of open handles, which has to be back at 0 once the requests have
 * ended, whether by finishing, failing, losing their routine or losing the engine. The last two
 * tests start requests without the Run helper, from a coroutine or by hand, and step frames
 * meanwhile.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/web/WebClient.h"
#include "tests/support/WebFixture.h"
#include "tests/support/servers/TestCertificateAuthority.h"
#include "tests/support/servers/TestWebServer.h"

namespace tovrin_test {
namespace {

using engine::WebForm;
using engine::WebRequest;

class WebRequestTest : public WebFixture {
protected:
    TestWebServer server;
};

TEST_F(WebRequestTest, GetAndPostArriveAsSentWithHeadersAndForm) {
    server.SetReply("GET /hello", {200, "hi", "text/plain", {{"X-Reply-Token", "abc"}}});
    auto get = WebRequest::Get(server.Url("/hello?q=1"));
    get->SetRequestHeader("Content-Type", "application/json");
    get->SetRequestHeader("x-auth", "token 42");
    Run(*get);

    WebForm form;
    // The value holds a space, &, =, / and a non-ASCII letter, which would break up or change a
    // form body if sent raw, so it comes back whole only when it is encoded.
    form.AddField("access_token", "a b&c=d/é");
    form.AddField("score", "5400");
    auto post = WebRequest::Post(server.Url("/api/scores"), form);
    post->SetRequestHeader("x-auth", "t");
    Run(*post);

    // This has to be an ASSERT, because the lines below index requests[0] and requests[1].
    ASSERT_EQ(server.requestCount(), 2u);
    const auto requests = server.requests();
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/hello");
    EXPECT_EQ(requests[0].query.at("q"), "1");
    // The header was set as Content-Type; the server's record is looked up by the lower-case name.
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
    EXPECT_EQ(requests[0].headers.at("x-auth"), "token 42");
    EXPECT_EQ(requests[1].method, "POST");
    // The post never sets a content type, so this one comes with the form.
    EXPECT_EQ(requests[1].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[1].form.at("access_token"), "a b&c=d/é");
    EXPECT_EQ(requests[1].form.at("score"), "5400");
    EXPECT_EQ(requests[1].headers.at("x-auth"), "t");

    EXPECT_TRUE(get->succeeded());
    EXPECT_EQ(get->text(), "hi");
    // Reply headers are found whatever the case of the name asked for, and a header that did not
    // come gives an empty result.
    for (const char* name : {"X-Reply-Token", "x-reply-token", "X-REPLY-TOKEN"}) {
        ASSERT_TRUE(get->GetResponseHeader(name)) << name;
        EXPECT_EQ(*get->GetResponseHeader(name), "abc");
    }
    EXPECT_FALSE(get->GetResponseHeader("x-missing"));
    EXPECT_EQ(post->responseCode(), 404);  // the plain server has no such route
    EXPECT_FALSE(post->succeeded());
    EXPECT_EQ(engine::WebClient::openHandles(), 0);
}

// Each fault ends the request one way or the other, and every handle is given back.
TEST_F(WebRequestTest, FaultsEndInAnErrorOrTheTextAsReceived) {
    // 54 characters, 200 of padding and 2 to close make 256 bytes, so the cut reply below is the
    // first 128.
    const std::string body = R"({"id":1,"ad_url":"https://example.test/ad.mp4","pad":")" + std::string(200, 'x') + "\"}";
    server.SetReply("GET /r", {200, body, "application/json", {}});
    struct Case {
        const char* fault;
        bool error;      // a transport error
        long status;     // when there is no error
        bool fullText;   // the whole reply arrived
    };
    const Case cases[] = {
        {"none", false, 200, true},   {"status 500", false, 500, false}, {"huge", true, 0, false},
        {"hang", true, 0, false},     {"drip", true, 0, false},         {"reset", true, 0, false},
        {"delay 0.2", false, 200, true}, {"malformed cut", false, 200, false},
    };
    for (const Case& c : cases) {
        // The cases share one route, so each one relies on its fault taking the place of the one
        // before.
        server.SetFault("GET /r", *WebFault::Parse(c.fault));
        auto r = WebRequest::Get(server.Url("/r"));
        // The limits have to be loose enough for the 0.2 delay to succeed, yet tight enough for
        // hang and drip to end in an error.
        r->SetLimits(QuickLimits());
        Run(*r);
        EXPECT_EQ(!r->error().empty(), c.error) << c.fault << ": " << r->error();
        if (!c.error) {
            EXPECT_EQ(r->responseCode(), c.status) << c.fault;
        }
        EXPECT_EQ(r->text() == body, c.fullText) << c.fault;
        // Checking the message tells the size cap apart from a failure for some other reason.
        if (std::string(c.fault) == "huge") {
            EXPECT_NE(r->error().find("larger than 4194304"), std::string::npos) << r->error();
        }
        // A cut body is no transport error: the request succeeds with status 200 and hands over
        // the broken JSON, so the caller has to cope with text that does not parse.
        if (std::string(c.fault) == "malformed cut") {
            EXPECT_EQ(r->text(), body.substr(0, body.size() / 2));
        }
        // Status 500 leaves error() empty, so an empty error alone does not mean success.
        EXPECT_EQ(r->succeeded(), !c.error && c.status == 200) << c.fault;
        EXPECT_EQ(engine::WebClient::openHandles(), 0) << c.fault;
    }
}

TEST_F(WebRequestTest, ASetCapCutsASmallerReply) {
    server.SetReply("GET /r", {200, std::string(5000, 'a'), "text/plain", {}});
    auto r = WebRequest::Get(server.Url("/r"));
    // 5000 bytes would fit under the 4194304 seen above, so only this smaller cap can end the
    // request.
    r->SetMaxBytes(1000);
    Run(*r);
    EXPECT_NE(r->error().find("larger than 1000"), std::string::npos) << r->error();
}

TEST_F(WebRequestTest, RefusedAddressesNeverLeaveTheMachine) {
    // The https address passes Refusal when runs are unrestricted, so its refusal here needs the
    // loopback restriction to be on for this fixture.
    for (const char* url : {"http://example.test/ad", "https://example.test/ad", "ftp://127.0.0.1/x", "not a url"}) {
        auto r = WebRequest::Get(url);
        Run(*r);
        EXPECT_NE(r->error().find("refused"), std::string::npos) << url << ": " << r->error();
        // With no reply there is no status, and the code stays 0.
        EXPECT_EQ(r->responseCode(), 0);
    }
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(log.Contains("Web: GET example.test/ad refused"));
}

TEST_F(WebRequestTest, HeadersWithLineBreaksAreRefused) {
    auto r = WebRequest::Get(server.Url("/x"));
    // The line break would end the header and start a second one. The request as a whole fails
    // before anything reaches the server, rather than going out without the header.
    r->SetRequestHeader("x-auth", "t\r\nX-Injected: 1");
    Run(*r);
    EXPECT_FALSE(r->error().empty());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyToAllowedAddresses) {
    // The relative Location is resolved against the address that sent it, so it stays on the test
    // server.
    server.SetReply("GET /here", {302, "", "text/plain", {{"Location", "/there"}}});
    server.SetReply("GET /there", {200, "arrived", "text/plain", {}});
    server.SetReply("GET /away", {302, "", "text/plain", {{"Location", "http://example.test/ad.mp4"}}});
    auto here = WebRequest::Get(server.Url("/here"));
    Run(*here);
    EXPECT_TRUE(here->succeeded());
    EXPECT_EQ(here->text(), "arrived");
    auto away = WebRequest::Get(server.Url("/away"));
    Run(*away);
    // The first address was allowed and only the target is not, so the rules are applied again at
    // the redirect.
    EXPECT_NE(away->error().find("redirect refused"), std::string::npos) << away->error();
    // /here, /there and /away make three: the redirect that is followed costs a second request to
    // this server.
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_EQ(engine::WebClient::openHandles(), 0);
}

TEST_F(WebRequestTest, TheLogShowsNoQueryAndNoHeaderValue) {
    auto r = WebRequest::Get(server.Url("/me?access_token=secret-token"));
    r->SetRequestHeader("x-auth", "secret-header");
    Run(*r);
    EXPECT_TRUE(log.Contains("Web: GET 127.0.0.1/me"));
    // The query and the header value both contain this word, so one search covers the two.
    EXPECT_FALSE(log.Contains("secret"));
}

class TlsWebRequestTest : public WebFixture {
protected:
    TestCertificateAuthority authority;
    // The server takes a pointer to the authority, so the authority has to be declared first:
    // members are built in order and destroyed in reverse.
    TestWebServer tlsServer{TestWebServer::Kind::PLAIN, &authority};
};

TEST_F(TlsWebRequestTest, TheTestAuthorityIsTrustedOnlyWhenGiven) {
    tlsServer.SetReply("GET /ok", {200, "secure", "text/plain", {}});
    tlsServer.SetReply("GET /go", {302, "", "text/plain", {{"Location", "http://example.test/"}}});
    auto trusted = WebRequest::Get(tlsServer.Url("/ok"));
    trusted->SetCertificateAuthorityFile(authority.caFile());
    Run(*trusted);
    EXPECT_TRUE(trusted->succeeded()) << trusted->error();
    EXPECT_EQ(trusted->text(), "secure");

    // Same address, but no authority file: the failure shows that the success above came from the
    // file and that trust given to one request does not carry over to the next.
    auto untrusted = WebRequest::Get(tlsServer.Url("/ok"));
    Run(*untrusted);
    EXPECT_FALSE(untrusted->error().empty());
    EXPECT_EQ(untrusted->text(), "");

    auto redirected = WebRequest::Get(tlsServer.Url("/go"));
    // With the certificate accepted, the error can only come from the redirect's target.
    redirected->SetCertificateAuthorityFile(authority.caFile());
    Run(*redirected);
    EXPECT_NE(redirected->error().find("redirect refused"), std::string::npos) << redirected->error();
    EXPECT_EQ(engine::WebClient::openHandles(), 0);
}

// A routine that waits on a request; its owner going away takes the transfer with it.
class Fetcher : public engine::Component {
public:
    std::string url;
    std::string got;
    bool finished = false;
    void Start() override { StartRoutine(Fetch()); }
    engine::Routine Fetch() {
        // The request is a local of the coroutine, so it is let go when the coroutine's frame is
        // destroyed, even in the middle of the wait.
        auto request = WebRequest::Get(url);
        co_await request->SendWebRequest();
        got = request->text();
        // Set last, so that whoever sees finished can already read got.
        finished = true;
    }
};

TEST_F(WebRequestTest, RoutinesAwaitRequestsAndFramesGoOnMeanwhile) {
    server.SetReply("GET /slow", {200, "late", "text/plain", {}});
    server.SetFault("GET /slow", *WebFault::Parse("delay 0.3"));
    auto* f = Make("fetcher")->AddComponent<Fetcher>();
    // The address can be set after AddComponent because Start, which begins the routine that reads
    // it, runs in a later step.
    f->url = server.Url("/slow");
    Step();
    // The reply is held back for 0.3, so a step that returned with the routine finished would have
    // blocked on the transfer.
    EXPECT_FALSE(f->finished);
    EXPECT_TRUE(StepUntil([&] { return f->finished; }));
    EXPECT_EQ(f->got, "late");
}

TEST_F(WebRequestTest, AStoppedRoutineOrAGoneEngineReleasesItsTransfer) {
    server.SetFault("GET /hang", *WebFault::Parse("hang"));
    auto* f = Make("fetcher")->AddComponent<Fetcher>();
    f->url = server.Url("/hang");
    // Waiting until the server has seen the request makes sure that a transfer is under way before
    // it is taken away.
    ASSERT_TRUE(StepUntil([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(engine::WebClient::openHandles(), 1);
    engine::Destroy(f->gameObject());
    Step();
    EXPECT_EQ(engine::WebClient::openHandles(), 0);

    // No routine owns this request; the test's own pointer keeps it alive past the engine.
    auto kept = WebRequest::Get(server.Url("/hang"));
    (void)kept->SendWebRequest();
    // The count is 2 because the destroyed fetcher's request was the first.
    ASSERT_TRUE(StepUntil([&] { return server.requestCount() == 2; }));
    EXPECT_EQ(engine::WebClient::openHandles(), 1);
    engineInstance.reset();
    EXPECT_EQ(engine::WebClient::openHandles(), 0);
    // The request ends with an error instead of staying pending, so code that still holds it can
    // tell that it is over.
    EXPECT_TRUE(kept->isDone());
    EXPECT_FALSE(kept->error().empty());
}

}  // namespace
}  // namespace tovrin_test
