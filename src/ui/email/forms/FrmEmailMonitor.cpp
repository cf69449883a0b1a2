#include "ui/email/forms/FrmEmailMonitor.h"

#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "ui/access/uPontoAcesso.h"
#include "ui/email/uThreadAtualizaDataSet.h"
#include "ui/forms/FrmOcorrencias.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

const QString PONTO = QStringLiteral("email_lote");

QLabel* legenda(const QString& texto, const QColor& cor, QWidget* pai) {
  auto* l = new QLabel(texto, pai);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, cor);
  l->setPalette(p);
  return l;
}

QString campo(const db::DataSet& ds, const char* nome) {
  const db::Field* f = ds.FindField(QString::fromLatin1(nome));
  return f ? f->AsString() : QString();
}

}  // namespace

db::DataSet::FilterPredicate filtroEmailMonitor(bool ocultarEnviados, const QString& texto) {
  const QString busca = texto.trimmed();
  if (!ocultarEnviados && busca.isEmpty()) return {};
  return [ocultarEnviados, busca](const db::DataSet& ds) {
    if (ocultarEnviados) {
      const db::Field* envio = ds.FindField(QStringLiteral("dataEnvio"));
      if (envio && !envio->IsNull()) return false;
    }
    if (busca.isEmpty()) return true;
    for (const char* nome : {"destinatario", "assunto", "detalhe"})
      if (campo(ds, nome).contains(busca, Qt::CaseInsensitive)) return true;
    return false;
  };
}

TFormEmailMonitorLista::TFormEmailMonitorLista(const QString& rotina, const QString& titulo,
                                               db::DataSet* query)
    : rotina_(rotina) {
  setObjectName(QStringLiteral("FormEmailMonitorLista"));
  SetCaption(titulo.isEmpty() ? QStringLiteral("Monitor de envio de e-mails") : titulo);
  setProperty("helpKeyword", rotina == u"EMAIL_QUADRO_AVISOS"
                                 ? QStringLiteral("manual_usuario:gpe:gpe_quadro_avisos")
                                 : QStringLiteral("manual_usuario:cad:cad_monitor_envio_emails"));
  ControleAcesso1->PontoPrincipal = PONTO;
  for (TGridAcesso& g : ControleAcesso1->Grids()) g.PontoAcesso = PONTO;
  btnSalvar->hide();
  btnSelecionar->hide();

  auto* rodape = new QHBoxLayout;
  chkListarNaoEnviados = new QCheckBox(QStringLiteral("Ocultar e-mails já enviados"), client());
  chkListarNaoEnviados->setObjectName(QStringLiteral("chkListarNaoEnviados"));
  rodape->addWidget(chkListarNaoEnviados);
  rodape->addStretch();
  rodape->addWidget(legenda(QStringLiteral("E-mails enviados"), QColor(0xCD, 0xFE, 0xBC), client()));
  rodape->addWidget(legenda(QStringLiteral("Falha no envio"), Qt::red, client()));
  static_cast<QVBoxLayout*>(client()->layout())->addLayout(rodape);
  connect(chkListarNaoEnviados, &QCheckBox::clicked, this, [this] { chkListarNaoEnviadosClick(); });
  connect(btnAlterar, &TImageButton::acionado, this, [this] { btnAlterarClick(); });
  txtPesquisa->installEventFilter(this);

  DBGrid1->SetColumns({{QStringLiteral("destinatario"), QStringLiteral("Destinatário")},
                       {QStringLiteral("CC"), QStringLiteral("Cc")},
                       {QStringLiteral("assunto"), QStringLiteral("Assunto")},
                       {QStringLiteral("dataEnvio"), QStringLiteral("Hora do envio")},
                       {QStringLiteral("detalhe"), QStringLiteral("Situação")}});
  colorirLinhas_ = [this](int row, int, QColor& fundo, QColor&) {
    const db::DataSet* ds = dataSet();
    if (!ds || !ds->Active()) return;
    const db::Field* envio = ds->FindField(QStringLiteral("dataEnvio"));
    const db::Field* status = ds->FindField(QStringLiteral("status"));
    if (!envio) return;
    const bool selecionada = row == ds->RecNo() - 1;
    const int fiEnvio = envio->Index();
    if (!ds->valueAt(row, fiEnvio).isNull()) {
      fundo = selecionada ? QColor(0xA2, 0xFD, 0x80) : QColor(0xCD, 0xFE, 0xBC);
      return;
    }
    const QString s = status ? ds->valueAt(row, status->Index()).toString().trimmed() : QString();
    if (s == u"F" || s == u"C") fundo = selecionada ? QColor(0xFF, 0x80, 0x80) : QColor(Qt::red);
  };

  if (query) {
    DataSource1->SetDataSet(query);
    return;
  }
  conexao_ = std::make_unique<db::Connection>(core::getConnection().params());
  qryLoteEmail = std::make_unique<db::Query>(*conexao_);
  qryLoteEmail->SetSQL(
      QStringLiteral("select * from email_lote %1 order by dataEnvio desc, inicioEnvio desc, destinatario")
          .arg(rotina.isEmpty() ? QString() : QStringLiteral("where rotina = :rotina")));
  if (!rotina.isEmpty()) qryLoteEmail->Parameters().set(QStringLiteral("rotina"), rotina);
  copiarMantendoLinha(*qryLoteEmail, tmpLoteEmail);
  DataSource1->SetDataSet(&tmpLoteEmail);
}

TFormEmailMonitorLista::~TFormEmailMonitorLista() {
  stopUpdate();
  DataSource1->SetDataSet(nullptr);
}

void TFormEmailMonitorLista::FormCreate() {
  TFormModeloLista::FormCreate();
  definirCorCelulas(DBGrid1, colorirLinhas_);
}

void TFormEmailMonitorLista::FormShow() {
  TFormModeloLista::FormShow();
  // Only a group that may see the mails has them refreshed.
  if (qryLoteEmail && AcessoGeral && AcessoGeral->temAcesso(PONTO, QStringLiteral("ACE"))) startUpdate();
}

void TFormEmailMonitorLista::startUpdate() {
  stopUpdate();
  if (!qryLoteEmail) return;
  refresher_ = new TThreadAtualizaDataSet(this);
  refresher_->setConsulta(qryLoteEmail.get());
  refresher_->setDataset(&tmpLoteEmail);
  refresher_->start();
}

void TFormEmailMonitorLista::stopUpdate() {
  if (!refresher_) return;
  refresher_->stop();
  delete refresher_;
  refresher_ = nullptr;
}

void TFormEmailMonitorLista::chkListarNaoEnviadosClick() {
  db::DataSet* ds = dataSet();
  if (!ds || !ds->Active()) return;
  ds->DisableControls();
  ds->SetFiltered(false);
  const auto filtro = filtroEmailMonitor(chkListarNaoEnviados->isChecked(), txtPesquisa->text());
  ds->SetFilterPredicate(filtro);
  ds->SetFiltered(bool(filtro));
  ds->EnableControls();
}

bool TFormEmailMonitorLista::eventFilter(QObject* watched, QEvent* event) {
  // The search narrows the rows as the box does, not through a filter text.
  if (watched == txtPesquisa && event->type() == QEvent::KeyRelease) {
    chkListarNaoEnviadosClick();
    return false;
  }
  return TFormModeloLista::eventFilter(watched, event);
}

void TFormEmailMonitorLista::btnAlterarClick() {
  const bool ativo = refresher_ != nullptr;
  stopUpdate();
  criarEmailMonitor(dataSet());
  if (ativo) startUpdate();
}

void TFormEmailMonitorLista::btnExcluirClick() {
  const bool ativo = refresher_ != nullptr;
  stopUpdate();
  db::DataSet* ds = dataSet();
  const db::Field* campoId =
      ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QStringLiteral("id")) : nullptr;
  const rtl::Variant id = campoId ? campoId->Value() : rtl::Variant();
  TFormModeloLista::btnExcluirClick();
  const db::Field* atual =
      ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QStringLiteral("id")) : nullptr;
  const bool removida = !id.isNull() && (!atual || atual->Value().toInt64() != id.toInt64());
  if (removida && qryLoteEmail)
    core::getConnection().Execute(QStringLiteral("delete from email_lote where id = :id"),
                                  {{QStringLiteral("id"), id}});
  if (ativo) startUpdate();
}

TFormEmailMonitor::TFormEmailMonitor(QWidget* parent) : TFormModeloCadastro(parent) {
  setObjectName(QStringLiteral("FormEmailMonitor"));
  SetCaption(QStringLiteral("E-mail"));
  setProperty("helpKeyword", QStringLiteral("manual_usuario:cad:cad_monitor_envio_emails"));
  ControleAcesso1->PontoPrincipal = PONTO;
  ControleAcesso1->addPontoAcesso(
      {.PontoAcesso = PONTO, .Componente = btnAlterar, .Operacao = QStringLiteral("ALT")});
  auto* form = new QFormLayout(client());
  const auto linha = [&](const QString& rotulo) {
    auto* e = new QLineEdit(client());
    e->setReadOnly(true);
    form->addRow(rotulo, e);
    return e;
  };
  edtDestinatario = linha(QStringLiteral("Destinatário"));
  edtCc = linha(QStringLiteral("Cc"));
  edtCco = linha(QStringLiteral("Cco"));
  edtAssunto = linha(QStringLiteral("Assunto"));
  memTexto = new QPlainTextEdit(client());
  memTexto->setReadOnly(true);
  form->addRow(QStringLiteral("Texto"), memTexto);
  edtStatus = linha(QStringLiteral("Status"));
  btnSalvar->hide();
  btnAlterar->hide();
}

void TFormEmailMonitor::setup() {
  const db::DataSet* ds = dataSet();
  if (!ds || !ds->Active() || ds->IsEmpty()) return;
  edtDestinatario->setText(campo(*ds, "destinatario"));
  edtCc->setText(campo(*ds, "CC"));
  edtCco->setText(campo(*ds, "CCO"));
  edtAssunto->setText(campo(*ds, "assunto"));
  memTexto->setPlainText(campo(*ds, "texto"));
  edtStatus->setText(campo(*ds, "detalhe"));
}

bool TFormEmailMonitor::validar() {
  core::TListaOcorrencias erros;
  if (edtDestinatario->text().trimmed().isEmpty())
    erros << core::TMensagemOcorrencia{QStringLiteral("Destinatário não informado"), {}};
  if (edtAssunto->text().trimmed().isEmpty())
    erros << core::TMensagemOcorrencia{QStringLiteral("Assunto não informado"), {}};
  if (memTexto->toPlainText().trimmed().isEmpty())
    erros << core::TMensagemOcorrencia{QStringLiteral("Texto não informado"), {}};
  if (erros.isEmpty()) return true;
  Ocorrencias(&erros, nullptr, nullptr);
  return false;
}

void CriarEmailMonitorLista(const QString& rotina, const QString& tituloForm, db::DataSet* query) {
  auto form = std::make_unique<TFormEmailMonitorLista>(rotina, tituloForm, query);
  form->Create();
  form->ShowModal();
}

void criarEmailMonitor(db::DataSet* dataSet) {
  TFormModeloDados::abrirFormulario<TFormEmailMonitor>(dataSet, [](TFormEmailMonitor& f) {
    f.setEstado(ecConsulta);
    f.setup();
  });
}

}  // namespace kelpo::ui
