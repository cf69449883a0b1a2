#include "ui/forms/FrmModeloCadastro.h"

#include "ui/validation/uCriticasGeral.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/ImageLists.h"
#include "platform/widgets/MessageDialogs.h"
#include "ui/forms/FraDbNavigator.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace kelpo::ui {

namespace {

class Ampulheta {
 public:
  Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

bool ehEdicao(QWidget* w) {
  return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
         qobject_cast<QAbstractSpinBox*>(w);
}

}  // namespace

void visualizaLogRegistroSelecionado(const QString& usuario, const QString& tabela, const QString& chave,
                                     const QString& campo, const QString& valorCampo, const QDateTime& inicio,
                                     const QDateTime& fim) {
  const auto v = core::ganchos().obter<TVisualizadorLog>();
  if (!v || !v->abrir) return;
  // An empty or invalid start means the last seven days.
  v->abrir(usuario, tabela, chave, campo, valorCampo,
           inicio.isValid() ? inicio : QDateTime::currentDateTime().addDays(-7), fim);
}

TFormModeloCadastro::TFormModeloCadastro(QWidget* parent) : TFormModeloDados(parent) {
  setObjectName(QStringLiteral("FormModeloCadastro"));
  btnAlterar =
      widgets::makeControl<TImageButton>(QStringLiteral("btnAlterar"), Shape3, QStringLiteral("&Alterar"));
  addBotao(btnAlterar, btnSalvar);
  connect(btnAlterar, &TImageButton::acionado, this, [this] { btnAlterarClick(); });
  btnSalvar->setEnabled(false);
  btnCancelar->setText(QStringLiteral("&Fechar"));
  FrameDbNavigator1 = new TFrameDbNavigator(Shape3);
  barraEsquerda()->addWidget(FrameDbNavigator1);
  FrameDbNavigator1->setDataSource(DataSource1);
  FrameDbNavigator1->onVisualizarLog = [this] { visualizarLog(); };
  FrameDbNavigator1->AfterChange = [this] { OnChange(); };
  FrameDbNavigator1->setEnable();
  ControleAcesso1->addPontoAcesso(
      {.PontoAcesso = {}, .Componente = btnAlterar, .Operacao = QStringLiteral("ALT")});
  ControleAcesso1->setModoConsulta(true);
  addUncontroledControls(FrameDbNavigator1->btnHelp);
}

TFormModeloCadastro::~TFormModeloCadastro() = default;

void TFormModeloCadastro::addUncontroledControls(QWidget* control) {
  if (control) unControledItems.insert(control->objectName());
}

void TFormModeloCadastro::setEstado(TEstadoCadastro estado) {
  Ampulheta a;
  fEstado = estado;
  ControleAcesso1->setModoConsulta(estado == ecConsulta);
  btnSalvar->setEnabled(estado == ecInclusao || estado == ecAlteracao);
  btnAlterar->setEnabled(estado == ecConsulta && ControleAcesso1->temAcesso(btnAlterar));
  if (!btnCancelar->text().trimmed().isEmpty()) {
    btnCancelar->setText(estado == ecConsulta ? QStringLiteral("&Fechar") : QStringLiteral("&Cancelar"));
    btnCancelar->setIcon(widgets::imagem(widgets::Imagens::imgButtons, estado == ecConsulta ? 0 : 1));
  }
}

widgets::TModalResult TFormModeloCadastro::ShowModal() {
  if (IsRefused()) return widgets::mrCancel;
  {
    Ampulheta a;
    AfterChange();
    load();
    setup();
    if (db::DataSet* ds = dataSet()) {
      if (ds->State() == db::dsInsert) {
        setEstado(ecInclusao);
        enableItems();
      } else if (ds->State() != db::dsEdit) {
        setEstado(fEstado == ecInclusao ? ecInclusao : ecConsulta);
        if (fEstado == ecInclusao)
          enableItems();
        else
          disableItems();
        FrameDbNavigator1->setEnable();
      }
    } else if (fEstado != ecInclusao) {
      setEstado(ecConsulta);
      disableItems();
      FrameDbNavigator1->setEnable();
    } else {
      setEstado(ecInclusao);
      enableItems();
    }
  }
  return TFormModeloDados::ShowModal();
}

void TFormModeloCadastro::cancelar() {
  TFormModeloDados::cancelar();
  setEstado(ecConsulta);
}

void TFormModeloCadastro::salvar() {
  db::DataSet* ds = dataSet();
  if (ds && (ds->State() == db::dsEdit || ds->State() == db::dsInsert)) ds->Post();
  fSaved = true;
}

void TFormModeloCadastro::visualizarLog() {
  const core::IUsuarioLogado* u = core::contextoAtual().usuario;
  visualizaLogRegistroSelecionado(u ? u->login() : QString());
}

void TFormModeloCadastro::OnChange() {
  AfterChange();
  setup();
}

void TFormModeloCadastro::btnAlterarClick() {
  setEstado(ecAlteracao);
  {
    Ampulheta a;
    if (db::DataSet* ds = dataSet(); ds && ds->Active() && ds->State() == db::dsBrowse) ds->Edit();
    enableItems();
    FrameDbNavigator1->setEnable(false);
    ControleAcesso1->PermitirAcoes();
  }
  setup();
}

void TFormModeloCadastro::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  getup();
  if (!validar()) return;
  salvar();
  setEstado(ecConsulta);
  btnCancelar->setFocus();
  disableItems();
  ControleAcesso1->PermitirAcoes();
  FrameDbNavigator1->setEnable();
}

void TFormModeloCadastro::btnCancelarClick() {
  if (fEstado == ecAlteracao) {
    cancelar();
    setup();
    if (fEstado == ecConsulta) {
      disableItems();
      FrameDbNavigator1->setEnable();
    }
  } else {
    TFormModelo::btnCancelarClick();
  }
  ControleAcesso1->PermitirAcoes();
  if (fSaved) SetModalResult(widgets::mrOk);
}

void TFormModeloCadastro::FormKeyPress(QChar& key) {
  if (key != QChar(27) || !btnSalvar->isEnabled()) {
    TFormModeloDados::FormKeyPress(key);
    return;
  }
  key = QChar();
  const widgets::TModalResult r =
      widgets::MessageDlg(QStringLiteral("Salvar as informações ?"), widgets::MsgDlgType::Confirmation,
                          widgets::mbYesNoCancel, widgets::mrNone, QStringLiteral("Confirmação"));
  if (r == widgets::mrYes) {
    btnSalvar->click();
    if (fEstado == ecConsulta) btnCancelar->click();
  } else if (r == widgets::mrNo) {
    btnCancelar->click();
    btnCancelar->click();
  }
}

bool TFormModeloCadastro::controlado(QWidget* w) const {
  return !(w == btnCancelar || w == btnSalvar || w == btnAlterar || qobject_cast<QLabel*>(w) ||
           unControledItems.contains(w->objectName()));
}

void TFormModeloCadastro::disableItems(QWidget* container) {
  if (!container) {
    controledItems.clear();
    container = this;
  }
  disableIn(container);
}

void TFormModeloCadastro::disableIn(QWidget* container) {
  for (QWidget* w : widgets::childControls(container)) {
    if (!controlado(w)) continue;
    if (auto* grid = qobject_cast<widgets::DBGrid*>(w)) {
      if (!grid->ReadOnly()) {
        grid->SetReadOnly(true);
        controledItems.emplace_back(grid);
      }
    } else if (qobject_cast<QComboBox*>(w) || ehEdicao(w)) {
      if (w->isEnabled()) {
        w->setEnabled(false);
        controledItems.emplace_back(w);
      }
    } else if (!widgets::childControls(w).empty()) {
      disableIn(w);
    } else if (w->isEnabled()) {
      w->setEnabled(false);
      controledItems.emplace_back(w);
    }
  }
}

void TFormModeloCadastro::enableItems(QWidget* container) {
  for (const QPointer<QWidget>& p : controledItems) {
    QWidget* w = p;
    if (!w || (container && !container->isAncestorOf(w))) continue;
    if (auto* grid = qobject_cast<widgets::DBGrid*>(w))
      grid->SetReadOnly(false);
    else
      w->setEnabled(true);
  }
}

void TFormModeloCadastroCamposObrigatorios::FormCreate() {
  TFormModeloCadastro::FormCreate();
  db::Connection* c = core::contextoAtual().conexao;
  if (!c) c = &core::getConnection();
  const db::ResultSet r =
      c->Query(QStringLiteral("select campo from camposobrigatorios where rotina = :rotina"),
               db::Params{{QStringLiteral("rotina"), objectName()}});
  const QList<QLabel*> labels = findChildren<QLabel*>();
  for (const db::Row& row : r.rows) {
    const QString campo = row[0].toString().toLower();
    for (QLabel* l : labels) {
      if (l->toolTip().toLower() == campo) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
        break;
      }
    }
  }
}

}  // namespace kelpo::ui
