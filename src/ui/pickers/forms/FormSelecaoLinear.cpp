#include "ui/pickers/forms/FormSelecaoLinear.h"

#include "platform/db/MemDataSet.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "ui/pickers/forms/PesquisaGrid.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

QWidget* lado(QWidget* pai, QGroupBox* caixa, QLineEdit* busca, widgets::DBGrid* grade) {
  auto* l = new QVBoxLayout(caixa);
  auto* linha = new QHBoxLayout;
  linha->addWidget(new QLabel(QStringLiteral("Localizar"), caixa));
  linha->addWidget(busca, 1);
  l->addLayout(linha);
  l->addWidget(grade, 1);
  grade->SetReadOnly(true);
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  return pai;
}

}  // namespace

TFormSelecaoLinear::TFormSelecaoLinear(QWidget* parent)
    : TFormModelo(parent),
      tmpSelecionar(std::make_unique<db::MemDataSet>()),
      tmpSelecionado(std::make_unique<db::MemDataSet>()) {
  setObjectName(QStringLiteral("FormSelecaoLinear"));
  SetCaption(QStringLiteral("Seleção de registros"));
  ControleAcesso1->ControlaAcesso = false;
  dsSelecionar = new widgets::DataSource(tmpSelecionar.get(), this);
  dsSelecionado = new widgets::DataSource(tmpSelecionado.get(), this);
  auto* l = new QHBoxLayout(client());
  gbSelecionar = new QGroupBox(QStringLiteral("Selecionar"), client());
  txtPesquisaSelecionar = new QLineEdit(gbSelecionar);
  txtPesquisaSelecionar->setObjectName(QStringLiteral("txtPesquisaSelecionar"));
  DBGridSelecao = new widgets::DBGrid(gbSelecionar);
  DBGridSelecao->setObjectName(QStringLiteral("DBGridSelecao"));
  DBGridSelecao->SetDataSource(dsSelecionar);
  lado(client(), gbSelecionar, txtPesquisaSelecionar, DBGridSelecao);
  gbSelecionado = new QGroupBox(QStringLiteral("Selecionado"), client());
  txtPesquisaSelecionado = new QLineEdit(gbSelecionado);
  txtPesquisaSelecionado->setObjectName(QStringLiteral("txtPesquisaSelecionado"));
  DBGridSelecionados = new widgets::DBGrid(gbSelecionado);
  DBGridSelecionados->setObjectName(QStringLiteral("DBGridSelecionados"));
  DBGridSelecionados->SetDataSource(dsSelecionado);
  lado(client(), gbSelecionado, txtPesquisaSelecionado, DBGridSelecionados);
  auto* meio = new QVBoxLayout;
  auto botao = [&](const char* nome, const char* dica, QStyle::StandardPixmap icone) {
    auto* b = new QToolButton(client());
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(QString::fromUtf8(dica));
    b->setIcon(style()->standardIcon(icone));
    meio->addWidget(b);
    return b;
  };
  meio->addStretch();
  btnSelecionaTodos = botao("btnSelecionaTodos", "Selecionar todos", QStyle::SP_MediaSeekForward);
  btnSeleciona = botao("btnSeleciona", "Selecionar", QStyle::SP_ArrowRight);
  btnNaoSelecionaNenhum =
      botao("btnNaoSelecionaNenhum", "Não selecionar nenhum", QStyle::SP_MediaSeekBackward);
  btnNaoSeleciona = botao("btnNaoSeleciona", "Não selecionar", QStyle::SP_ArrowLeft);
  meio->addStretch();
  l->addWidget(gbSelecionar, 1);
  l->addLayout(meio);
  l->addWidget(gbSelecionado, 1);
  connect(btnSelecionaTodos, &QToolButton::clicked, this, [this] { selecionarTodos(); });
  connect(btnSeleciona, &QToolButton::clicked, this, [this] { addSelecao(); });
  connect(btnNaoSelecionaNenhum, &QToolButton::clicked, this, [this] { naoSelecionarNenhum(); });
  connect(btnNaoSeleciona, &QToolButton::clicked, this, [this] { removeSelecao(); });
  connect(DBGridSelecao, &QAbstractItemView::doubleClicked, this, [this] { addSelecao(); });
  connect(DBGridSelecionados, &QAbstractItemView::doubleClicked, this, [this] { removeSelecao(); });
  txtPesquisaSelecionar->installEventFilter(this);
  txtPesquisaSelecionado->installEventFilter(this);
  btnSalvar->hide();
  btnCancelar->setText(QStringLiteral("&Fechar"));
  resize(720, 420);
}

TFormSelecaoLinear::~TFormSelecaoLinear() {
  dsSelecionar->SetDataSet(nullptr);
  dsSelecionado->SetDataSet(nullptr);
}

void TFormSelecaoLinear::preparar(db::DataSet& origem, const QString& campoChave, const QStringList& campos,
                                  const QStringList& titulos, const QStringList& chaves) {
  chave = campoChave;
  tmpSelecionar->CopyStructure(origem);
  tmpSelecionar->CopyFrom(origem);
  tmpSelecionado->CopyStructure(origem);
  tmpSelecionado->CreateDataSet();
  sCampos = campos;
  sTitulos = titulos;
  for (const QString& k : chaves)
    if (temChave(*tmpSelecionar, k)) mover(*tmpSelecionar, *tmpSelecionado);
  std::vector<widgets::GridColumn> colunas;
  for (int i = 0; i < sCampos.size(); ++i) {
    const QString titulo = sTitulos.value(i);
    colunas.emplace_back(sCampos[i], titulo.isEmpty() ? sCampos[i] : titulo);
  }
  DBGridSelecao->SetColumns(colunas);
  DBGridSelecionados->SetColumns(colunas);
  tmpSelecionar->SetSort(chave);
  tmpSelecionado->SetSort(chave);
  tmpSelecionar->First();
  tmpSelecionado->First();
  atualizarBotoes();
}

bool TFormSelecaoLinear::temChave(db::DataSet& ds, const QString& valor) const {
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName(chave).AsString() == valor) return true;
  return false;
}

bool TFormSelecaoLinear::mover(db::DataSet& de, db::DataSet& para) {
  if (!de.Active() || de.IsEmpty()) return false;
  const QString valor = de.FieldByName(chave).AsString();
  const int posicao = de.RecNo();
  if (temChave(para, valor)) return false;
  de.SetRecNo(posicao);
  para.Append();
  para.FieldByName(chave).SetValue(de.FieldByName(chave).Value());
  for (const QString& campo : sCampos)
    if (campo.compare(chave, Qt::CaseInsensitive) != 0)
      para.FieldByName(campo).SetValue(de.FieldByName(campo).Value());
  para.Post();
  de.Delete();
  return true;
}

void TFormSelecaoLinear::addSelecao() {
  mover(*tmpSelecionar, *tmpSelecionado);
  tmpSelecionado->SetSort(chave);
  atualizarBotoes();
}

void TFormSelecaoLinear::removeSelecao() {
  mover(*tmpSelecionado, *tmpSelecionar);
  tmpSelecionar->SetSort(chave);
  atualizarBotoes();
}

void TFormSelecaoLinear::selecionarTodos() {
  tmpSelecionar->DisableControls();
  tmpSelecionado->DisableControls();
  // A row whose key is already on the right stays; the walk steps past it.
  tmpSelecionar->First();
  while (!tmpSelecionar->Eof())
    if (!mover(*tmpSelecionar, *tmpSelecionado)) tmpSelecionar->Next();
  tmpSelecionado->SetSort(chave);
  tmpSelecionar->EnableControls();
  tmpSelecionado->EnableControls();
  atualizarBotoes();
}

void TFormSelecaoLinear::naoSelecionarNenhum() {
  tmpSelecionar->DisableControls();
  tmpSelecionado->DisableControls();
  tmpSelecionado->First();
  while (!tmpSelecionado->Eof())
    if (!mover(*tmpSelecionado, *tmpSelecionar)) tmpSelecionado->Next();
  tmpSelecionar->SetSort(chave);
  tmpSelecionar->EnableControls();
  tmpSelecionado->EnableControls();
  atualizarBotoes();
}

QStringList TFormSelecaoLinear::chavesSelecionadas() const {
  QStringList r;
  if (!tmpSelecionado->Active()) return r;
  const int c = tmpSelecionado->FieldByName(chave).Index();
  for (int i = 0; i < tmpSelecionado->RecordCount(); ++i) r << tmpSelecionado->valueAt(i, c).toString();
  return r;
}

void TFormSelecaoLinear::atualizarBotoes() {
  const bool esquerda = tmpSelecionar->Active() && !tmpSelecionar->IsEmpty();
  const bool direita = tmpSelecionado->Active() && !tmpSelecionado->IsEmpty();
  btnSeleciona->setEnabled(esquerda);
  btnSelecionaTodos->setEnabled(esquerda);
  btnNaoSeleciona->setEnabled(direita);
  btnNaoSelecionaNenhum->setEnabled(direita);
}

void TFormSelecaoLinear::FormShow() {
  TFormModelo::FormShow();
  atualizarBotoes();
}

bool TFormSelecaoLinear::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    if (watched == txtPesquisaSelecionar) {
      pesquisarDataSet(DBGridSelecao, txtPesquisaSelecionar->text());
      atualizarBotoes();
    } else if (watched == txtPesquisaSelecionado) {
      pesquisarDataSet(DBGridSelecionados, txtPesquisaSelecionado->text());
      atualizarBotoes();
    }
  }
  return TFormModelo::eventFilter(watched, event);
}

void criarSelecaoLinear(db::DataSet& dataset, const QString& chave, const QStringList& campos,
                        const QStringList& titulos, QStringList& selecionados) {
  auto form = widgets::Form::create<TFormSelecaoLinear>();
  form->preparar(dataset, chave, campos, titulos, selecionados);
  form->ShowModal();
  selecionados = form->chavesSelecionadas();
}

}  // namespace kelpo::ui
