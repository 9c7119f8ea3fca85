#pragma once
// On Linux desktops SDL's audio goes through ALSA, whose library prints its own error lines to standard
// error when there is no sound card (a dozen "ALSA lib ..." lines before SDL reports the failure). This
// routes them nowhere, so a machine without sound gets the device's one warning. Elsewhere (Android,
// other systems, a Linux without ALSA) it does nothing.
namespace eng {

// Call before SDL's audio starts; calling it again changes nothing.
void QuietAlsaErrors();

} // namespace eng
