#include "ui/texts/forms/FrmTextoConfiguravel.h"

#include "platform/widgets/MessageDialogs.h"
#include "ui/forms/Mensagens.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kelpo::ui {

namespace {

void adicionarNos(QTreeWidgetItem* pai, QTreeWidget* tree, const std::vector<TNoTexto>& nos) {
  for (const TNoTexto& no : nos) {
    auto* item = pai ? new QTreeWidgetItem(pai, QStringList{no.texto})
                     : new QTreeWidgetItem(tree, QStringList{no.texto});
    adicionarNos(item, tree, no.filhos);
  }
}

QString editar(const QString& texto, const TArvoreTexto& arvore) {
  auto form = widgets::Form::create<TFormTextoConfiguravel>();
  form->preencherArvore(arvore);
  form->MemoTexto->setPlainText(texto);
  return form->ShowModal() == widgets::mrOk ? form->MemoTexto->toPlainText() : texto;
}

}  // namespace

TFormTextoConfiguravel::TFormTextoConfiguravel(QWidget* parent) : TFormModelo(parent) {
  setObjectName(QStringLiteral("FormTextoConfiguravel"));
  SetCaption(QStringLiteral("Editor de texto"));
  ControleAcesso1->ControlaAcesso = false;
  auto* raiz = new QVBoxLayout(client());
  auto* grupo = new QGroupBox(QStringLiteral(" Edição "), client());
  auto* l = new QVBoxLayout(grupo);
  l->addWidget(new QLabel(QStringLiteral("Variáveis disponíveis:"), grupo));
  Tree = new QTreeWidget(grupo);
  Tree->setObjectName(QStringLiteral("Tree"));
  Tree->setHeaderHidden(true);
  Tree->setToolTip(QStringLiteral("Clique 2 vezes para adicionar a variável"));
  Tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->addWidget(Tree);
  btnAdicionar = new QPushButton(QStringLiteral(">>"), grupo);
  btnAdicionar->setObjectName(QStringLiteral("btnAdicionar"));
  btnAdicionar->setToolTip(QStringLiteral("Adicionar"));
  l->addWidget(btnAdicionar);
  l->addWidget(new QLabel(QStringLiteral("Texto:"), grupo));
  MemoTexto = new QPlainTextEdit(grupo);
  MemoTexto->setObjectName(QStringLiteral("MemoTexto"));
  MemoTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  l->addWidget(MemoTexto);
  raiz->addWidget(grupo);
  connect(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
  connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this] { btnAdicionar->click(); });
}

void TFormTextoConfiguravel::preencherArvore(const TArvoreTexto& arvore) {
  Tree->clear();
  adicionarNos(nullptr, Tree, arvore);
}

void TFormTextoConfiguravel::btnAdicionarClick() {
  const QTreeWidgetItem* item = Tree->currentItem();
  if (!item || !item->parent() || item->text(0).trimmed().isEmpty()) {
    widgets::MessageDlg(QStringLiteral("Nenhum item válido foi selecionado!"), widgets::MsgDlgType::Warning,
                        widgets::mbOK, widgets::mrNone, QStringLiteral("Aviso"));
    return;
  }
  const int posicao = MemoTexto->textCursor().position();
  QString texto = MemoTexto->toPlainText();
  texto.insert(posicao, item->text(0));
  MemoTexto->setPlainText(texto);
}

void TFormTextoConfiguravel::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  SetModalResult(widgets::mrOk);
}

QString ConfiguraTexto(const QString& texto, const QStringList& tabelas, const QStringList& variaveis) {
  TArvoreTexto arvore;
  AdicionaTabelas(arvore, tabelas, 0, nullptr);
  AdicionaValoresPadroes(arvore);
  AdicionaVariaveis(arvore, variaveis);
  return editar(texto, arvore);
}

QString ConfiguraTexto(const QStringList& variaveis, const QString& texto) {
  return ConfiguraTexto(texto, {}, variaveis);
}

QStringList getVariaveis(const QList<QPair<QString, const db::Field*>>& lista) {
  QStringList nomes;
  for (const auto& [nome, campo] : lista) nomes << nome;
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

}  // namespace kelpo::ui
