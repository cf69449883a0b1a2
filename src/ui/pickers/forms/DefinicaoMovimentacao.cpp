#include "ui/pickers/forms/DefinicaoMovimentacao.h"

#include "core/db/QueryBuilder.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <exception>

namespace kelpo::ui {

namespace {

constexpr int kImagem = Qt::UserRole + 1;

}  // namespace

TFormDefinicaoMovimentacao::TFormDefinicaoMovimentacao(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormDefinicaoMovimentacao"));
  SetCaption(QStringLiteral("Definição de situações / movimentações"));
  auto* l = new QVBoxLayout(client());
  auto* grupo = new QGroupBox(QStringLiteral("Situações /Movimentações"), client());
  auto* lg = new QVBoxLayout(grupo);
  Tree = new QTreeWidget(grupo);
  Tree->setObjectName(QStringLiteral("Tree"));
  Tree->setHeaderHidden(true);
  Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tree->installEventFilter(this);
  connect(Tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    MarcaDesmarcaTodos = false;
    Tree->setCurrentItem(item);
    MarcaDesmarca(item, true);
    MarcaDesmarcaTodos = true;
  });
  CheckBoxMarcaDesmarcaSituacoes = new QCheckBox(QStringLiteral("Marcar/Desmarcar todos"), grupo);
  CheckBoxMarcaDesmarcaSituacoes->setObjectName(QStringLiteral("CheckBoxMarcaDesmarcaSituacoes"));
  connect(CheckBoxMarcaDesmarcaSituacoes, &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
  lg->addWidget(Tree, 1);
  lg->addWidget(CheckBoxMarcaDesmarcaSituacoes);
  l->addWidget(grupo, 1);
  btnSalvar->setText(QStringLiteral("&Selecionar"));
  resize(420, 460);
}

TFormDefinicaoMovimentacao::~TFormDefinicaoMovimentacao() = default;

void TFormDefinicaoMovimentacao::setOpcoes(db::DataSet* opcoes, bool ativoSemMovimentacao) {
  dataSetOpcoes = opcoes;
  addOpcaoAtivoSemMovimentacao = ativoSemMovimentacao;
}

int TFormDefinicaoMovimentacao::imagem(const QTreeWidgetItem* no) {
  return no->data(0, kImagem).toInt();
}

QString TFormDefinicaoMovimentacao::codigo(const QTreeWidgetItem* no) {
  return no->data(0, Qt::UserRole).toString();
}

QTreeWidgetItem* TFormDefinicaoMovimentacao::no(const QString& cod) const {
  for (QTreeWidgetItemIterator it(Tree); *it; ++it)
    if (codigo(*it) == cod && *it != ativo_) return *it;
  return nullptr;
}

void TFormDefinicaoMovimentacao::definir(QTreeWidgetItem* item, int img) {
  item->setData(0, kImagem, img);
  item->setFlags((item->flags() | Qt::ItemIsEnabled) & ~Qt::ItemIsUserCheckable & ~Qt::ItemIsEditable);
  item->setData(0, Qt::CheckStateRole,
                img == 2   ? Qt::Checked
                : img == 3 ? Qt::PartiallyChecked
                           : Qt::Unchecked);
}

void TFormDefinicaoMovimentacao::MontarArvore() {
  core::TQueryBuilder b(QStringLiteral("tabela_situacoes"), QStringLiteral("ts"), true);
  b.setFields(QStringLiteral("ts.codigo, ts.descricao, tm.codigo codmovimentacao, tm.descricaoresumida"));
  b.addLeftJoin(QStringLiteral("tabela_movimentacoes"), QStringLiteral("tm"),
                QStringLiteral("tm.codsituacao = ts.codigo"));
  b.setOrderBy(QStringLiteral("ts.codigo, tm.descricaoresumida"));
  std::unique_ptr<db::Query> q = b.CreateQuery(true);
  Tree->clear();
  ativo_ = nullptr;
  const int inicial = CheckBoxMarcaDesmarcaSituacoes->isChecked() ? 2 : 1;
  if (addOpcaoAtivoSemMovimentacao) {
    ativo_ = new QTreeWidgetItem(Tree, QStringList{QStringLiteral("Sem movimentação (Ativo)")});
    ativo_->setData(0, Qt::UserRole, QString());
    definir(ativo_, inicial);
  }
  q->First();
  while (!q->Eof()) {
    if (q->FieldByName(QStringLiteral("codmovimentacao")).IsNull()) {
      q->Next();
      continue;
    }
    const QString situacao = q->FieldByName(QStringLiteral("codigo")).AsString();
    auto* pai =
        new QTreeWidgetItem(Tree, QStringList{q->FieldByName(QStringLiteral("descricao")).AsString()});
    pai->setData(0, Qt::UserRole, situacao);
    definir(pai, inicial);
    while (!q->Eof() && q->FieldByName(QStringLiteral("codigo")).AsString() == situacao) {
      auto* filho = new QTreeWidgetItem(
          pai, QStringList{q->FieldByName(QStringLiteral("descricaoresumida")).AsString()});
      filho->setData(0, Qt::UserRole, q->FieldByName(QStringLiteral("codmovimentacao")).AsString());
      definir(filho, inicial);
      q->Next();
    }
  }
  Tree->expandAll();
  if (!dataSetOpcoes || !dataSetOpcoes->Active() || dataSetOpcoes->IsEmpty()) return;
  QSet<QString> opcoes;
  bool temAtivo = false;
  for (int r = 0; r < dataSetOpcoes->RecordCount(); ++r) {
    const QString c = dataSetOpcoes->valueAt(r, dataSetOpcoes->FieldByName(QStringLiteral("codigo")).Index())
                          .toString()
                          .trimmed();
    if (c.isEmpty())
      temAtivo = true;
    else
      opcoes.insert(c);
  }
  for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
    QTreeWidgetItem* item = *it;
    const bool marcar = item == ativo_ ? temAtivo : item->parent() && opcoes.contains(codigo(item).trimmed());
    if (!marcar) continue;
    definir(item, 2);
    Tree->setCurrentItem(item);
    MarcaDesmarca(item, false);
  }
}

void TFormDefinicaoMovimentacao::MarcaDesmarca(QTreeWidgetItem* item, bool inverter) {
  if (!item) return;
  bool marcado = imagem(item) == 2;
  if (inverter) marcado = !marcado;
  definir(item, marcado ? 2 : 1);
  for (int i = 0; i < item->childCount(); ++i) definir(item->child(i), marcado ? 2 : 1);
  if (QTreeWidgetItem* pai = item->parent()) {
    int marcados = 0;
    for (int i = 0; i < pai->childCount(); ++i) marcados += imagem(pai->child(i)) == 2;
    definir(pai, marcados == pai->childCount() ? 2 : marcados == 0 ? 1 : 3);
  }
  atualizarMarcaTodos();
}

void TFormDefinicaoMovimentacao::atualizarMarcaTodos() {
  bool todos = true;
  for (QTreeWidgetItemIterator it(Tree); *it; ++it) todos = todos && imagem(*it) == 2;
  const QSignalBlocker bloqueio(CheckBoxMarcaDesmarcaSituacoes);
  CheckBoxMarcaDesmarcaSituacoes->setChecked(todos);
}

void TFormDefinicaoMovimentacao::CheckBoxClick() {
  if (!MarcaDesmarcaTodos) return;
  const int img = CheckBoxMarcaDesmarcaSituacoes->isChecked() ? 2 : 1;
  for (QTreeWidgetItemIterator it(Tree); *it; ++it) definir(*it, img);
}

QStringList TFormDefinicaoMovimentacao::GetMovimentacoes() const {
  QStringList r;
  for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
    if (imagem(*it) != 2) continue;
    if (*it == ativo_)
      r << QString();
    else if ((*it)->parent())
      r << codigo(*it);
  }
  return r;
}

void TFormDefinicaoMovimentacao::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  SetModalResult(widgets::mrOk);
}

void TFormDefinicaoMovimentacao::FormShow() {
  TFormModelo::FormShow();
  MontarArvore();
}

bool TFormDefinicaoMovimentacao::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Tree && event->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
      MarcaDesmarcaTodos = false;
      MarcaDesmarca(Tree->currentItem(), true);
      MarcaDesmarcaTodos = true;
      return true;
    }
  }
  return TFormModelo::eventFilter(watched, event);
}

std::optional<QStringList> mostrarDefinicaoSitucaoMovimentacao(db::DataSet* opcoesSelecionadas,
                                                               bool lOpcaoAtivoSemMovimentacao) {
  try {
    auto form = widgets::Form::create<TFormDefinicaoMovimentacao>();
    form->setOpcoes(opcoesSelecionadas, lOpcaoAtivoSemMovimentacao);
    if (form->ShowModal() != widgets::mrOk) return std::nullopt;
    return form->GetMovimentacoes();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace kelpo::ui
