// Menu commands that open the options, key and about dialogs, the help page
// and the web site; and what the main window hands those dialogs and the
// message box: texts, language, folder, header, version, the key bindings
// and the joystick, and the options' effects on the game.
//
// Pages go to the desktop's browser through openInBrowser(); their
// addresses are built as URLs, never as command lines. The web site's host
// comes from the player's synGame, which the options dialog writes.
#include <QAction>
#include <QUrl>
#include <QVersionNumber>

#include "dialogs/level_chooser.h"
#include "dialogs/dialog_context.h"
#include "dialogs/about_dialog.h"
#include "dialogs/keys_dialog.h"
#include "dialogs/score_dialog.h"
#include "dialogs/message_box.h"
#include "dialogs/options_dialog.h"
#include "editor/level_editor.h"
#include "ui/main_window.h"
#include "platform/browser.h"
#include "platform/joystick.h"
#include "platform/score_client.h"
#include "platform/toolkit.h"
#include "platform/version_check.h"
#include "store/file_keys.h"
#include "store/player_files.h"
#include "store/server_address.h"
#include "store/settings_files.h"
#include "store/data_store.h"
#include "ui_main_window.h"

void TForm1::brancher_dialogues() {
    connect(ui->options, &QAction::triggered, this, &TForm1::optionsClick);
    connect(ui->Config_clavier, &QAction::triggered, this, &TForm1::Config_clavierClick);
    connect(ui->a_propos, &QAction::triggered, this, &TForm1::a_proposClick);
    connect(ui->aide_glouto, &QAction::triggered, this, &TForm1::aide_gloutoClick);
    connect(ui->Site_web, &QAction::triggered, this, &TForm1::Site_webClick);
    connect(ui->version, &QAction::triggered, this, &TForm1::versionClick);
}

void TForm1::optionsClick() {
    ouvrir_dialogue(Form_options);
}

void TForm1::Config_clavierClick() {
    ouvrir_dialogue(FormClavier);
}

void TForm1::a_proposClick() {
    ouvrir_dialogue(FormAPropos);
}

void TForm1::aide_gloutoClick() {
    if (etat_partie == 0) {
        basculer_pause();
    }
    if (!game().state().glouto.dead) {
        // A missing page is the browser's business.
        openInBrowser(QUrl::fromLocalFile(page_aide()));
    }
}

void TForm1::Site_webClick() {
    const QString adresse = adresse_site(lire_serveur(dossier_appli));
    if (adresse.isEmpty()) {
        toolkit::message_standard(this, textes_langue.value(105), textes_langue.value(29),
                                  toolkit::StyleMessage::Information);
        return;
    }
    openInBrowser(QUrl(adresse));
}

// Asks the game server for the current version of the game. A newer one is
// offered with its download page; otherwise the player hears that this one
// is the latest. Any failure (no server known, no answer, a bad answer or
// the time-out) says the server does not answer; Cancel says nothing.
void TForm1::versionClick() {
    if (etat_partie == 0) {
        basculer_pause();
    }
    const auto informer = [this](int texte) {
        toolkit::message_standard(this, textes_langue.value(texte), textes_langue.value(29),
                                  toolkit::StyleMessage::Information);
    };
    const QString hote = lire_serveur(dossier_appli);
    const QUrl adresse = ScoreClient::serverUrl(hote, QStringLiteral("/version"));
    if (hote.isEmpty() || !adresse.isValid()) {
        informer(105);
        return;
    }
    const VersionAnswer reponse = fetchLatestVersion(
        adresse, this, ui->version->text().remove(QLatin1Char('&')), textes_langue.value(36));
    if (reponse.cancelled) {
        return;
    }
    if (!reponse.ok) {
        informer(106);
        return;
    }
    if (reponse.latest <= QVersionNumber::fromString(version)) {
        informer(113);
        return;
    }
    // The question box has room for the question alone: its title names the
    // new version.
    const QString titre = QStringLiteral("Glouto 2005 ") + reponse.latest.toString();
    const QString choix = MsgBox
                              ? MsgBox->poser_question(this, textes_langue.value(112), titre, false)
                              : QStringLiteral("non");
    if (choix == QLatin1String("oui")) {
        openInBrowser(reponse.downloadPage);
    }
}

void TForm1::touches_par_defaut() {
    touches = TOUCHES_DEFAUT;
}

QString TForm1::page_aide() const {
    QString page = fichier_aide;
    if (page.endsWith(QLatin1String(".hlp"))) {
        page.chop(4);
    }
    return page + QStringLiteral(".htm");
}

DialogContext dialog_context(TForm1& fenetre) {
    DialogContext contexte;
    contexte.app_folder = fenetre.dossier_appli;
    contexte.texts = [&fenetre] { return fenetre.textes_langue; };
    contexte.language_code = [&fenetre] { return fenetre.code_langue; };
    contexte.personal_header = fenetre.entete_niveaux_persos;
    contexte.focus_main_window = [&fenetre] {
        fenetre.activateWindow();
        fenetre.setFocus();
    };
    return contexte;
}

AboutContext about_context(TForm1& fenetre) {
    AboutContext contexte{dialog_context(fenetre)};
    contexte.version = fenetre.version;
    return contexte;
}

KeysContext keys_context(TForm1& fenetre) {
    KeysContext contexte{dialog_context(fenetre)};
    contexte.bindings = [&fenetre] { return fenetre.touches; };
    contexte.reload_bindings = [&fenetre] { fenetre.lire_clavier(); };
    contexte.read_joystick = [&fenetre](JoystickState& etat) {
        return fenetre.lire_joystick() && fenetre.joystick->read(etat);
    };
    contexte.capture_joystick = [&fenetre](bool capture) {
        fenetre.capture_joystick = capture ? 1 : 0;
    };
    contexte.menu_actions = [&fenetre] { return fenetre.findChildren<QAction*>(); };
    return contexte;
}

namespace {

// The language of `code` in every window, in this order: main window, level
// editor, level chooser, message box, about box, options, scores, keys.
void changer_langue(TForm1& fenetre, const QString& code) {
    fenetre.code_langue = code;
    fenetre.charger_langue();
    fenetre.appliquer_textes();
    const auto appliquer = [](auto* autre) {
        if (autre != nullptr) {
            autre->appliquer_textes();
        }
    };
    appliquer(form_editeur_niveaux);
    appliquer(Form_choose_niveau);
    appliquer(MsgBox);
    appliquer(FormAPropos);
    appliquer(Form_options);
    appliquer(Form_meilleurs_scores);
    appliquer(FormClavier);
}

}  // namespace

OptionsContext options_context(TForm1& fenetre) {
    OptionsContext contexte{dialog_context(fenetre)};
    contexte.change_language = [&fenetre](const QString& code) { changer_langue(fenetre, code); };
    contexte.set_game_delay = [&fenetre](uint16_t delai) { fenetre.delai_jeu = delai; };
    contexte.set_sounds = [&fenetre](uint16_t choix) { fenetre.choix_sons = choix; };
    contexte.game_paused = [&fenetre] { return fenetre.etat_partie == 1; };
    return contexte;
}
