#include "app/ui/application.h"

#include "app/startup_texts.h"
#include "app/ui/frmDemo.h"
#include "common/data_folder.h"
#include "platform/font_config_preload.h"
#include "platform/ui/install_real.h"
#include "platform/ui/message_show.h"
#include "platform/ui/window_registry.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

void prepareApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("Tavelor"));
    // Qt's own dialogs (file, colour, font, the overwrite question) speak Korean like the
    // rest of the program. Without the translation files they stay in English.
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load(QLocale(QLocale::Korean, QLocale::SouthKorea), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    useCrispText();
}

void useCrispText() {
    // The window's controls sit at fixed pixels sized for small, fully hinted text; the fonts'
    // own hinting gives that crisp text, where the light automatic hinting most desktops ask
    // for blurs small Hangul and costs a fifth of the start-up in working out each glyph.
    QFont text = QApplication::font();
    text.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(text);
}

int runApplication(int argc, char** argv) {
    platform::FontConfigPreload fontConfig;
    QApplication application(argc, argv);
    prepareApplication(application);
    platform::installReal();
    const bool dataFolderReady = datafolder::ensure();
    fontConfig.wait();
    if (!dataFolderReady) {
        platform::msgBox(startuptexts::NoDataFolder + QStringLiteral("\r\n") + datafolder::path(),
                         platform::MsgIcon::Exclamation, startuptexts::FileErrorTitle);
    }

    WindowRegistry windows;
    frmDemo window(windows);
    if (!window.Form_Load(QApplication::arguments().mid(1)))
        return 0;
    return QApplication::exec();
}

} // namespace app
