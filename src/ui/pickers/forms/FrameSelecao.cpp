#include "ui/pickers/forms/FrameSelecao.h"

#include "core/db/QueryBuilder.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/MessageDialogs.h"
#include "ui/pickers/forms/PesquisaGrid.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace kelpo::ui {

namespace {

const QString kPreExistente = QStringLiteral("registroPreExistente");

// Posts a copy of the current row of `de` into `para`, fields matched by name.
void copiar(db::DataSet& de, db::DataSet& para, bool preExistente) {
  para.Append();
  for (int i = 0; i < para.FieldCount(); ++i) {
    db::Field& destino = para.Fields(i);
    if (destino.FieldName().compare(kPreExistente, Qt::CaseInsensitive) == 0) continue;
    if (const db::Field* origem = de.FindField(destino.FieldName())) destino.SetValue(origem->Value());
  }
  para.FieldByName(kPreExistente).SetValue(rtl::Variant(preExistente));
  para.Post();
}

// Runs `f` with the grids of `ds` suspended.
template <class F>
void semAtualizar(db::DataSet& ds, F&& f) {
  ds.DisableControls();
  try {
    f();
  } catch (...) {
    ds.EnableControls();
    throw;
  }
  ds.EnableControls();
}

}  // namespace

TFrameModeloDBSelecao::TFrameModeloDBSelecao(QWidget* parent)
    : TFrameModeloDBPesquisa(parent),
      tmpSelecionados(std::make_unique<db::MemDataSet>()),
      tmpSelecao(std::make_unique<db::MemDataSet>()) {
  dsSelecionados = new widgets::DataSource(tmpSelecionados.get(), this);
  dsSelecao = new widgets::DataSource(nullptr, this);
  auto* raiz = new QVBoxLayout(this);
  Label1 = new QLabel(QStringLiteral("Selecionar Vários Registros"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  raiz->addWidget(Label1);
  auto* Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::HLine);
  raiz->addWidget(Bevel1);
  auto* busca = new QHBoxLayout;
  Label3 = new QLabel(QStringLiteral("Localizar"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  QFont fonte(QStringLiteral("Courier New"));
  fonte.setPixelSize(13);
  fonte.setBold(true);
  Label3->setFont(fonte);
  Label3->setStyleSheet(QStringLiteral("color: grey"));
  txtPesquisa = new QLineEdit(this);
  txtPesquisa->setObjectName(QStringLiteral("txtPesquisa"));
  txtPesquisa->installEventFilter(this);
  busca->addWidget(Label3);
  busca->addWidget(txtPesquisa, 1);
  raiz->addLayout(busca);
  corpo_ = new QHBoxLayout;
  auto* direita = new QVBoxLayout;
  Label2 = new QLabel(QStringLiteral("Selecionados"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  DBGridSelecionados = new widgets::DBGrid(this);
  DBGridSelecionados->setObjectName(QStringLiteral("DBGridSelecionados"));
  DBGridSelecionados->SetReadOnly(true);
  DBGridSelecionados->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGridSelecionados->SetDataSource(dsSelecionados);
  direita->addWidget(Label2);
  direita->addWidget(DBGridSelecionados, 1);
  corpo_->addLayout(direita, 1);
  raiz->addLayout(corpo_, 1);
}

TFrameModeloDBSelecao::~TFrameModeloDBSelecao() {
  dsSelecionados->SetDataSet(nullptr);
  dsSelecao->SetDataSet(nullptr);
}

void TFrameModeloDBSelecao::setConfigFrame(const QString& TituloFrame, const QString& tabela,
                                           const QStringList& campos, const QStringList& camposTitulos,
                                           const QString& mask, QStringList& selecionados) {
  fTitulos = camposTitulos;
  fCampos = campos;
  setMask(mask);
  TFrameModeloDBPesquisa::setConfigFrame(TituloFrame, tabela, campos.value(0), campos.value(1),
                                         rtl::Variant(0), QString(), fTipoRetorno, mask, QString());
  if (!TituloFrame.trimmed().isEmpty())
    Label1->setText(QStringLiteral(" ") + TituloFrame + QStringLiteral(" "));
  fTabela = tabela;
  fCampoCodigo = campos.value(0);
  fSelecionados = selecionados;
  for (const QString& extra : fCamposAdicionais.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    fCampos << extra;
    fTitulos << extra;
  }
  for (int i = 0; i < fCampos.size(); ++i) {
    const QString titulo = i < fTitulos.size() ? fTitulos[i] : fCampos[i];
    montarColumnsGrid(titulo.isEmpty() ? fCampos[i] : titulo, fCampos[i]);
  }
  criarQuerysTemporarias(fCampos.join(QLatin1Char(',')));
  dsSelecao->SetDataSet(tmpSelecao.get());
}

void TFrameModeloDBSelecao::criarQuerysTemporarias(const QString& /*campos*/) {
  try {
    if (!qrTabelaPesquisa) throw std::runtime_error("sem consulta de origem");
    if (!fBuilder) {
      qrTabelaPesquisa->SetFiltered(false);
      if (!ffiltros.trimmed().isEmpty()) {
        qrTabelaPesquisa->SetFilter(ffiltros);
        qrTabelaPesquisa->SetFiltered(true);
      }
    }
    db::Query& origem = *qrTabelaPesquisa;
    for (db::MemDataSet* ds : {tmpSelecao.get(), tmpSelecionados.get()}) {
      ds->CopyStructure(origem);
      ds->AddField(kPreExistente, rtl::Variant::Type::Boolean);
      ds->CreateDataSet();
    }
    const bool suspensos = origem.ControlsDisabled();
    if (!suspensos) origem.DisableControls();
    tmpSelecao->CopyFrom(origem);
    if (!suspensos) origem.EnableControls();
    tmpSelecao->First();
  } catch (const std::exception& e) {
    widgets::MessageDlg(QString::fromUtf8(e.what()), widgets::MsgDlgType::Error, widgets::mbOK,
                        widgets::mrNone, QStringLiteral("Erro"));
  }
  qrTabelaPesquisa.reset();
}

QStringList& TFrameModeloDBSelecao::getSelecionados() {
  putSelecionados();
  return fSelecionados;
}

QString TFrameModeloDBSelecao::getwhere(const QString& alias, const QString& field) {
  return TFrameModeloDBPesquisa::getwhere(alias, field);
}

QString TFrameModeloDBSelecao::codigoAtual(const db::DataSet& ds) const {
  return codigoLido(ds.FieldByName(fCampoCodigo).AsString());
}

bool TFrameModeloDBSelecao::localizarCodigo(db::DataSet& ds, const QString& codigo) const {
  if (!ds.Active()) return false;
  for (ds.First(); !ds.Eof(); ds.Next())
    if (codigoAtual(ds) == codigo) return true;
  return false;
}

void TFrameModeloDBSelecao::putSelecionados() {
  fSelecionados.clear();
  db::DataSet& ds = *tmpSelecionados;
  if (!ds.Active()) return;
  const int atual = ds.RecNo();
  for (int r = 0; r < ds.RecordCount(); ++r)
    fSelecionados << codigoLido(ds.valueAt(r, ds.FieldByName(fCampoCodigo).Index()).toString());
  if (atual > 0) ds.SetRecNo(atual);
}

void TFrameModeloDBSelecao::putSelecionados(QStringList& selecionados) {
  putSelecionados();
  selecionados << fSelecionados;
}

void TFrameModeloDBSelecao::CancelarSelecao() {
  db::DataSet& ds = *tmpSelecionados;
  if (!ds.Active()) return;
  semAtualizar(ds, [&] {
    ds.First();
    while (!ds.Eof()) {
      if (ds.FieldByName(kPreExistente).Value().isNull() || !ds.FieldByName(kPreExistente).AsBoolean())
        ds.Delete();
      else
        ds.Next();
    }
  });
}

void TFrameModeloDBSelecao::copiarLinha(db::DataSet& de, db::DataSet& para, bool preExistente) {
  copiar(de, para, preExistente);
}

void TFrameModeloDBSelecao::preencherSelecionados(bool manterDisponivel) {
  if (!tmpSelecao->Active()) return;
  for (const QString& chave : fSelecionados) {
    if (!localizarCodigo(*tmpSelecao, codigoLido(chave))) continue;
    if (localizarCodigo(*tmpSelecionados, codigoLido(chave))) continue;
    copiar(*tmpSelecao, *tmpSelecionados, true);
    if (!manterDisponivel) tmpSelecao->Delete();
  }
  tmpSelecao->First();
  tmpSelecionados->First();
  putSelecionados();
}

void TFrameModeloDBSelecao::montarColumnsGrid(const QString& titulo, const QString& campo) {
  colunasSelecionados_.emplace_back(campo, titulo);
  DBGridSelecionados->SetColumns(colunasSelecionados_);
}

bool TFrameModeloDBSelecao::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtPesquisa && event->type() == QEvent::KeyRelease) txtPesquisaKeyUp();
  return TFrameModeloDBPesquisa::eventFilter(watched, event);
}

void TFrameModeloDBSelecao::txtPesquisaKeyUp() {
  putSelecionados();
}

// ---- the linear frame --------------------------------------------------------------

TFrameSelecaoLinearModelo::TFrameSelecaoLinearModelo(QWidget* parent) : TFrameModeloDBSelecao(parent) {
  DBGridSelecao = new widgets::DBGrid(this);
  DBGridSelecao->setObjectName(QStringLiteral("DBGridSelecao"));
  DBGridSelecao->SetReadOnly(true);
  DBGridSelecao->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGridSelecao->SetDataSource(dsSelecao);
  connect(DBGridSelecao, &QAbstractItemView::doubleClicked, this, [this] { Seleciona(false); });
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* botoes = new QVBoxLayout(GroupBox1);
  auto botao = [&](const char* nome, const char* dica, QStyle::StandardPixmap icone) {
    auto* b = new QToolButton(GroupBox1);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(QString::fromUtf8(dica));
    b->setIcon(style()->standardIcon(icone));
    botoes->addWidget(b);
    return b;
  };
  botoes->addStretch();
  btnSelecionaTodos = botao("btnSelecionaTodos", "Selecionar todos", QStyle::SP_MediaSeekForward);
  btnSeleciona = botao("btnSeleciona", "Selecionar", QStyle::SP_ArrowRight);
  btnNaoSeleciona = botao("btnNaoSeleciona", "Não selecionar", QStyle::SP_ArrowLeft);
  btnNaoSelecionaNenhum =
      botao("btnNaoSelecionaNenhum", "Não selecionar nenhum", QStyle::SP_MediaSeekBackward);
  botoes->addStretch();
  connect(btnSelecionaTodos, &QToolButton::clicked, this, [this] { SelecionaTodos(); });
  connect(btnSeleciona, &QToolButton::clicked, this, [this] { Seleciona(false); });
  connect(btnNaoSeleciona, &QToolButton::clicked, this, [this] { NaoSeleciona(false); });
  connect(btnNaoSelecionaNenhum, &QToolButton::clicked, this, [this] { NaoSelecionaNenhum(); });
  corpo()->insertWidget(0, DBGridSelecao, 1);
  corpo()->insertWidget(1, GroupBox1);
}

void TFrameSelecaoLinearModelo::setConfigFrame(const QString& TituloFrame, const QString& tabela,
                                               const QStringList& campos, const QStringList& camposTitulos,
                                               const QString& mask, QStringList& selecionados) {
  colunasSelecao_.clear();
  colunasSelecionados_.clear();
  DBGridSelecao->SetColumns({});
  TFrameModeloDBSelecao::setConfigFrame(TituloFrame, tabela, campos, camposTitulos, mask, selecionados);
  fSelecionados = selecionados;
  preencherSelecionados(false);
  selecionados.clear();
}

void TFrameSelecaoLinearModelo::montarColumnsGrid(const QString& titulo, const QString& campo) {
  TFrameModeloDBSelecao::montarColumnsGrid(titulo, campo);
  colunasSelecao_.emplace_back(campo, titulo);
  DBGridSelecao->SetColumns(colunasSelecao_);
}

void TFrameSelecaoLinearModelo::Seleciona(bool flg) {
  if (!tmpSelecao->Active() || tmpSelecao->IsEmpty() || !btnSeleciona->isEnabled()) return;
  copiarLinha(*tmpSelecao, *tmpSelecionados, false);
  tmpSelecao->Delete();
  if (!flg) putSelecionados();
}

void TFrameSelecaoLinearModelo::NaoSeleciona(bool flg) {
  if (!tmpSelecionados->Active() || tmpSelecionados->IsEmpty() || !btnNaoSeleciona->isEnabled()) return;
  copiarLinha(*tmpSelecionados, *tmpSelecao, false);
  tmpSelecionados->Delete();
  if (!flg) putSelecionados();
}

void TFrameSelecaoLinearModelo::SelecionaTodos() {
  if (!tmpSelecao->Active()) return;
  semAtualizar(*tmpSelecionados, [&] {
    semAtualizar(*tmpSelecao, [&] {
      tmpSelecao->First();
      while (!tmpSelecao->IsEmpty() && btnSeleciona->isEnabled()) {
        Seleciona(true);
        tmpSelecao->First();
      }
    });
  });
  tmpSelecionados->First();
  putSelecionados();
}

void TFrameSelecaoLinearModelo::NaoSelecionaNenhum() {
  if (!tmpSelecionados->Active()) return;
  semAtualizar(*tmpSelecionados, [&] {
    semAtualizar(*tmpSelecao, [&] {
      tmpSelecionados->First();
      while (!tmpSelecionados->IsEmpty() && btnNaoSeleciona->isEnabled()) {
        NaoSeleciona(true);
        tmpSelecionados->First();
      }
    });
  });
  tmpSelecao->First();
  putSelecionados();
}

void TFrameSelecaoLinearModelo::Pesquisar() {
  filtroPesquisa_ = pesquisarDataSet(DBGridSelecao, txtPesquisa->text());
}

void TFrameSelecaoLinearModelo::txtPesquisaKeyUp() {
  TFrameModeloDBSelecao::txtPesquisaKeyUp();
  Pesquisar();
}

// ---- the dialog -------------------------------------------------------------------

TFormFrameSelecaoLinear::TFormFrameSelecaoLinear(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormFrameSelecaoLinear"));
  SetCaption(QStringLiteral("Selecionar Registros"));
  ControleAcesso1->ControlaAcesso = false;
  auto* l = new QVBoxLayout(client());
  l->setContentsMargins(5, 5, 5, 5);
  FrameSelecaoLinear = new TFrameSelecaoLinearModelo(client());
  FrameSelecaoLinear->setObjectName(QStringLiteral("FrameSelecaoLinear"));
  FrameSelecaoLinear->Label1->setText(QStringLiteral("Selecionar vários registros"));
  l->addWidget(FrameSelecaoLinear);
  btnSalvar->setText(QStringLiteral("&Selecionar"));
  resize(640, 420);
}

void TFormFrameSelecaoLinear::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  FrameSelecaoLinear->putSelecionados();
  SetModalResult(widgets::mrOk);
}

void TFormFrameSelecaoLinear::btnCancelarClick() {
  FrameSelecaoLinear->CancelarSelecao();
  TFormModelo::btnCancelarClick();
}

namespace {

void abrirLinear(const QString& TituloFrame, const QString& tabela, core::TQueryBuilder* builder,
                 const QStringList& campos, const QStringList& camposTitulos, QStringList& selecionados,
                 const QString& filtro, const QString& camposadicionais) {
  auto form = widgets::Form::create<TFormFrameSelecaoLinear>();
  TFrameSelecaoLinearModelo* frame = form->FrameSelecaoLinear;
  frame->setCamposAdicionais(camposadicionais);
  frame->setfiltros(filtro);
  frame->setBuilder(builder);
  frame->setConfigFrame(TituloFrame, tabela, campos, camposTitulos, QString(), selecionados);
  form->ShowModal();
  frame->putSelecionados(selecionados);
}

}  // namespace

void abrirformselecaolinear(const QString& TituloFrame, const QString& tabela, const QStringList& campos,
                            const QStringList& camposTitulos, QStringList& selecionados,
                            const QString& filtro, const QString& camposadicionais) {
  abrirLinear(TituloFrame, tabela, nullptr, campos, camposTitulos, selecionados, filtro, camposadicionais);
}

void abrirformselecaolinear(const QString& TituloFrame, core::TQueryBuilder* builder,
                            const QStringList& campos, const QStringList& camposTitulos,
                            QStringList& selecionados, const QString& filtro,
                            const QString& camposadicionais) {
  abrirLinear(TituloFrame, QString(), builder, campos, camposTitulos, selecionados, filtro, camposadicionais);
}

}  // namespace kelpo::ui
