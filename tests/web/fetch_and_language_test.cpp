#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/web/fetch_queue.h"
#include "backends/web/language.h"

namespace {

TEST(FetchQueue, CompletionsRunInLaterPollsInRequestOrder) {
  web::FetchQueue q;
  std::vector<std::string> done;
  const auto a = q.request([&](std::string t) { done.push_back("a:" + t); });
  const auto b = q.request([&](std::string t) { done.push_back("b:" + t); });
  q.arrive(b, "B");  // the browser answers the second first
  q.poll();
  EXPECT_TRUE(done.empty());  // b waits for a
  EXPECT_EQ(q.pending(), 2);
  q.arrive(a, "");  // a failed: the empty text
  q.arrive(12345, "stray");
  q.poll();
  EXPECT_EQ(done, (std::vector<std::string>{"a:", "b:B"}));
  EXPECT_EQ(q.pending(), 0);
}

TEST(FetchQueue, AnAnswerNeverCompletesInThePollOfItsOwnFrame) {
  web::FetchQueue q;
  std::vector<std::string> done;
  q.poll();
  // Asked during a frame and answered at once (a refused name): still a later frame.
  const auto id = q.request([&](std::string t) {
    done.push_back(t);
    // A completion may ask for the next file; that one follows in a later poll.
    const auto next = q.request([&](std::string n) { done.push_back("next:" + n); });
    q.arrive(next, "N");
  });
  q.arrive(id, "X");
  EXPECT_TRUE(done.empty());
  q.poll();
  EXPECT_EQ(done, (std::vector<std::string>{"X"}));
  q.poll();
  EXPECT_EQ(done, (std::vector<std::string>{"X", "next:N"}));
}

// A file asked for again while on its way is fetched once: both askers get the one answer, each
// in its turn among the other requests.
TEST(FetchQueue, ASharedRequestTakesTheAnswerItWaitsFor) {
  web::FetchQueue q;
  std::vector<std::string> done;
  const auto map = q.request([&](std::string t) { done.push_back("map:" + t); });
  const auto texts = q.request([&](std::string t) { done.push_back("texts:" + t); });
  q.share(map, [&](std::string t) { done.push_back("map again:" + t); });
  q.arrive(texts, "T");
  q.poll();
  EXPECT_TRUE(done.empty());
  q.arrive(map, "M");
  q.poll();
  EXPECT_EQ(done, (std::vector<std::string>{"map:M", "texts:T", "map again:M"}));
  EXPECT_EQ(q.pending(), 0);
}

TEST(DataFileUrl, StaysInsideTheDataFolder) {
  struct Case {
    const char* name;
    const char* url;
  };
  const Case cases[] = {
      {"DBmap.json", "data/DBmap.json"},
      {"localizedText_Quenby_kor.json", "data/localizedText_Quenby_kor.json"},
      {"sub/a b#?.json", "data/sub/a%20b%23%3F.json"},
      {"별.json", "data/%EB%B3%84.json"},
      {"", ""},
      {"/etc/passwd", ""},
      {"../numbox.wasm", ""},
      {"a/../../x", ""},
      {"a//b", ""},
      {"a\\..\\b", ""},
      {"./a", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(web::data_file_url(c.name), c.url) << c.name;
}

TEST(Language, TheAddressWinsOverTheBrowser) {
  struct Case {
    const char* query;
    const char* browser;
    const char* expected;
  };
  const Case cases[] = {
      {"", "ko-KR", "ko"},          {"", "en-US", "en"},
      {"?lang=en", "ko-KR", "en"},  {"?x=1&lang=KO", "en-GB", "ko"},
      {"?lang=", "ko", "ko"},       {"?lang=<script>", "ko", "ko"},
      {"?language=en", "ko", "ko"}, {"", "", "en"},
      {"", "zh_Hant_TW", "zh"},     {"", "x-klingon", "en"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(web::choose_language(c.query, c.browser), c.expected) << c.query << " " << c.browser;
  }
}

}  // namespace
