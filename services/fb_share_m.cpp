/*
 * Shares the game by building a web address from the share settings and handing it to the device
 * to open. The two button handlers supply the configured texts, and the address builders escape
 * each one and join them into a query. Nothing comes back, so this code doesn't learn whether a
 * post was made.
 */
#include "services/fb_share_m.h"

#include "core/game_settings.h"
#include "engine/world.h"
#include "platform/device.h"

namespace numbox {

namespace {
// Printable characters that must still be escaped. The percent sign is among them, so text that
// already holds escapes is escaped again: %20 becomes %2520.
constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

void open(engine::World& world, const std::string& address) {
  if (platform::Device* device = world.platform().device) device->open_url(address);
}
}  // namespace

// A space becomes a plus, while control, reserved and non-ASCII bytes become a percent sign with
// two lowercase hex digits: "a b&c" gives a+b%26c. UTF-8 text goes byte by byte, so é gives
// %c3%a9.
std::string EscapeURL(std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // Three output characters per byte is the worst case, so the string doesn't have to grow again.
  out.reserve(value.size() * 3);
  for (const char ch : value) {
    // Plain char may be signed; without the cast a byte above 0x7F could give a negative index
    // into kHex.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == ' ') {
      out += '+';
    } else if (byte < 0x20 || byte > 0x7E || kReserved.find(ch) != std::string_view::npos) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    } else {
      out += ch;
    }
  }
  return out;
}

std::string FBShareM::FacebookAddress(const engine::World& world, std::string_view linkParameter,
                                      std::string_view nameParameter,
                                      std::string_view captionParameter,
                                      std::string_view descriptionParameter,
                                      std::string_view pictureParameter,
                                      std::string_view redirectParameter) {
  // The base address and app id are joined as they stand; the parameters are escaped, so an &
  // inside a link can't start a new one.
  const ServiceSettings& s = settings(world).services;
  return s.FACEBOOK_URL + "?app_id=" + s.FACEBOOK_APP_ID + "&link=" + EscapeURL(linkParameter) +
         "&name=" + EscapeURL(nameParameter) + "&caption=" + EscapeURL(captionParameter) +
         "&description=" + EscapeURL(descriptionParameter) +
         "&picture=" + EscapeURL(pictureParameter) +
         "&redirect_uri=" + EscapeURL(redirectParameter);
}

std::string FBShareM::TwitterAddress(const engine::World& world, std::string_view textToDisplay,
                                     std::string_view language) {
  return settings(world).services.TWITTER_ADDRESS + "?text=" + EscapeURL(textToDisplay) +
         "&lang=" + EscapeURL(language);
}

void FBShareM::ShareToFacebook(engine::World& world, std::string_view linkParameter,
                               std::string_view nameParameter, std::string_view captionParameter,
                               std::string_view descriptionParameter,
                               std::string_view pictureParameter,
                               std::string_view redirectParameter) {
  open(world, FacebookAddress(world, linkParameter, nameParameter, captionParameter,
                              descriptionParameter, pictureParameter, redirectParameter));
}

void FBShareM::ShareToTwitter(engine::World& world, std::string_view textToDisplay,
                              std::string_view language) {
  open(world, TwitterAddress(world, textToDisplay, language));
}

void FBShareM::OnBtnFaceBook() {
  const ServiceSettings& s = settings(world()).services;
  ShareToFacebook(world(), s.shareLink, s.shareName, s.shareCaption, s.shareDescription,
                  s.sharePicture, s.shareRedirect);
}

void FBShareM::OnBtnTwitter() {
  const ServiceSettings& s = settings(world()).services;
  ShareToTwitter(world(), s.shareLink, s.twitterLanguage);
}

}  // namespace numbox
