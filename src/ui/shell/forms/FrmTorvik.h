// The desktop's main window: one tile per module (enabled for the user's
// active modules), administration, the eSocial portal, the workflow
// designer and the report formatter; the login at start and on a user
// switch with the checks after it; the idle lock.
#pragma once

#include "core/db/Connection.h"
#include "ui/access/uUsuario.h"
#include "ui/shell/ControleOcioso.h"
#include "ui/shell/forms/NewImgButton.h"
#include "ui/shell/uProgramas.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QToolButton;

namespace kelpo::ui::shell {

class TformBloqueio;

// Sent by the workflow settings screen after saving: WParam the integration
// is on, LParam its program path is valid.
inline constexpr int WM_INTEGRACAOWFSCHANGED = 2030;

// The Brazilian formats, with the month names of the month pick list
// (short names: their first three letters).
void definirConfiguracoesRegionais();

class TFormTorvik : public QWidget {
 public:
  // Runs the login dialog (a user switch when `trocaUsuario`); true with a
  // user and the connection of the chosen database.
  using TLogin = std::function<bool(bool trocaUsuario, std::unique_ptr<TUsuario>& usuario,
                                    std::unique_ptr<core::TConnection>& conexao)>;

  // `login` replaces the login dialog (tests script it); `relogio` the idle clock.
  explicit TFormTorvik(TLogin login = {}, std::function<qint64()> relogio = {}, QWidget* parent = nullptr);
  ~TFormTorvik() override;

  // The login and, on success, every step after it. False leaves the
  // previous user, connection, labels and tiles as they were.
  bool login(bool showForm);
  void HabilitarControles();
  void habilitaControleESocial();
  void habilitaControleVOZ();
  void habilitaFormatadorRel();
  // The notice of a build that is not a release, shown once at start.
  void alertarVersaoBetaRC();
  // Opens a module window modally as the current module.
  void abrirModulo(const QString& codigo, const QString& classeJanela);
  // One tick of the session timer.
  void verificarSessao();

  TProgramas& programas() { return *programas_; }
  TUsuario* usuario() const { return usuario_.get(); }
  TControleOcioso& controleOcioso() { return *ocioso_; }
  TformBloqueio* formBloqueio() const { return formBloqueio_; }

  TNewImgButton *btnFolPag, *btnPontEle, *btnMedSeg, *btnGestBen, *btnGestPes, *btnCargSal, *btnRecSel,
      *btnCurTrei, *btnAdmin, *btnEsocial, *btnWorkflow, *btnFormRel, *btnPortal, *btnBi;
  QToolButton *BtnConf, *BtnUsuario;
  QLabel *lblDescUsuario, *lblDescBancoDados, *lblDescRelease, *shpSessao;
  QTimer* tmrSession;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Tile {
    TNewImgButton* botao;
    QString codigo;
    QString janela;
  };
  TNewImgButton* tile(const QString& nome, const QString& texto, QSize tamanho);
  void setInfoLogin();
  void definirModulosAtivos();
  void mostrarTipoBanco();

  TLogin login_;
  std::unique_ptr<TProgramas> programas_;
  std::unique_ptr<TUsuario> usuario_;
  std::unique_ptr<core::TConnection> conexao_;
  std::unique_ptr<TControleOcioso> ocioso_;
  std::vector<Tile> tiles_;
  TformBloqueio* formBloqueio_ = nullptr;  // while the lock is shown
  bool mostraIcon = false;
  bool filaEmail_ = false;
  QString fFullPathESocial;
  QString fFullPathVOZ;
};

}  // namespace kelpo::ui::shell
