#include "ui/pickers/forms/FrameSelecaoHierarquica.h"

#include "core/base/Contexto.h"
#include "core/util/Variavel.h"
#include "platform/db/MemDataSet.h"
#include "ui/pickers/NiveisMascara.h"
#include "ui/pickers/forms/PesquisaTreeView.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace kelpo::ui {

namespace {

constexpr int kDesabilitado = Qt::UserRole + 1;
const QString kNomeDialogo = QStringLiteral("FormFrameSelecaoHierarquica");

QString semAspas(const QString& literal) {
  QString v = literal.trimmed();
  if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\''))) {
    v = v.mid(1, v.size() - 2);
    v.replace(QLatin1String("''"), QLatin1String("'"));
  }
  return v;
}

}  // namespace

TFrameSelecaoHieraquicoModelo::TFrameSelecaoHieraquicoModelo(QWidget* parent)
    : TFrameModeloDBSelecao(parent) {
  auto* esquerda = new QVBoxLayout;
  TreeTela = new QTreeWidget(this);
  TreeTela->setObjectName(QStringLiteral("TreeTela"));
  TreeTela->setHeaderHidden(true);
  TreeTela->setIndentation(19);
  TreeTela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont fonte(QStringLiteral("Verdana"));
  fonte.setPixelSize(9);
  TreeTela->setFont(fonte);
  TreeTela->installEventFilter(this);
  connect(TreeTela, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) { MarcaDesmarca(no); });
  connect(TreeTela, &QTreeWidget::currentItemChanged, this,
          [this] { atualizaSelecaoTreeView(TreeTela, tree, false); });
  CheckBoxMarcaDesmarcaItems = new QCheckBox(QStringLiteral("Marcar/Desmarcar todos"), this);
  CheckBoxMarcaDesmarcaItems->setObjectName(QStringLiteral("CheckBoxMarcaDesmarcaItems"));
  connect(CheckBoxMarcaDesmarcaItems, &QCheckBox::clicked, this,
          [this] { CheckBoxMarcaDesmarcaItemsClick(); });
  CheckBoxMostrarInativos = new QCheckBox(this);
  CheckBoxMostrarInativos->setObjectName(QStringLiteral("CheckBoxMostrarInativos"));
  CheckBoxMostrarInativos->setChecked(true);
  CheckBoxMostrarInativos->hide();
  connect(CheckBoxMostrarInativos, &QCheckBox::clicked, this, [this] { CheckBoxMostrarInativosClick(); });
  esquerda->addWidget(TreeTela, 1);
  esquerda->addWidget(CheckBoxMarcaDesmarcaItems);
  esquerda->addWidget(CheckBoxMostrarInativos);
  corpo()->insertLayout(0, esquerda, 1);
  tree = new QTreeWidget(this);
  tree->setObjectName(QStringLiteral("tree"));
  tree->hide();
}

TFrameSelecaoHieraquicoModelo::~TFrameSelecaoHieraquicoModelo() {
  TreeTela->clear();
  tree->clear();
}

TItemTreeView* TFrameSelecaoHieraquicoModelo::item(const QTreeWidgetItem* no) {
  return no ? reinterpret_cast<TItemTreeView*>(no->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

int TFrameSelecaoHieraquicoModelo::imagem(const QTreeWidgetItem* no) {
  return no->data(0, Qt::CheckStateRole).toInt() == Qt::Checked ? 2 : 1;
}

bool TFrameSelecaoHieraquicoModelo::desabilitado(const QTreeWidgetItem* no) {
  return no->data(0, kDesabilitado).toBool();
}

int TFrameSelecaoHieraquicoModelo::getNivel(const QString& codigo) const {
  return nivelCodigo(divisoes, codigo);
}

void TFrameSelecaoHieraquicoModelo::setConfigFrame(const QString& TituloFrame, const QString& tabela,
                                                   const QStringList& campos,
                                                   const QStringList& camposTitulos, const QString& mask,
                                                   QStringList& selecionados) {
  colunasSelecionados_.clear();
  TFrameModeloDBSelecao::setConfigFrame(TituloFrame, tabela, campos, camposTitulos, mask, selecionados);
  divisoes = divisoesMascara(mask);
  carregaArvoreNiveis();
  MarcaDesmarcaTodos = true;
  fSelecionados = selecionados;
  preencherSelecionados(true);
  redefineArvoreSelecao();
  selecionados.clear();
}

int TFrameSelecaoHieraquicoModelo::construirNivel(QTreeWidgetItem* pai,
                                                  const std::vector<std::pair<QString, QString>>& linhas,
                                                  int i) {
  const int n = int(linhas.size());
  const int nivelRun = getNivel(linhas[size_t(i)].first);
  while (i < n) {
    const int nivel = getNivel(linhas[size_t(i)].first);
    if (pai && nivel < nivelRun) return i;
    const auto& [codigo, descricao] = linhas[size_t(i)];
    itens_.push_back(std::make_unique<TItemTreeView>(TItemTreeView{codigo, false}));
    auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(tree);
    no->setText(0, codigo + QStringLiteral(" - ") + descricao);
    no->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(itens_.back().get())));
    ++i;
    while (i < n && getNivel(linhas[size_t(i)].first) > nivel) i = construirNivel(no, linhas, i);
  }
  return i;
}

void TFrameSelecaoHieraquicoModelo::carregaArvoreNiveis() {
  TreeTela->clear();
  tree->clear();
  itens_.clear();
  if (tmpSelecao->Active() && !tmpSelecao->IsEmpty()) {
    std::vector<std::pair<QString, QString>> linhas;
    const int c = tmpSelecao->FieldByName(fCampoCodigo).Index();
    const db::Field* d = tmpSelecao->FindField(fCampoDescricao);
    for (int r = 0; r < tmpSelecao->RecordCount(); ++r)
      linhas.emplace_back(codigoLido(tmpSelecao->valueAt(r, c).toString()),
                          d ? tmpSelecao->valueAt(r, d->Index()).toString() : QString());
    construirNivel(nullptr, linhas, 0);
    tmpSelecao->First();
    if (tree->topLevelItemCount() > 0) tree->setCurrentItem(tree->topLevelItem(0));
  }
  for (QTreeWidgetItemIterator it(tree); *it; ++it) definirMarca(*it, false, itemDesabilitado(*it));
  filtraTreeView(TreeTela, tree, txtPesquisa->text(), true);
}

bool TFrameSelecaoHieraquicoModelo::itemDesabilitado(const QTreeWidgetItem* no) const {
  if (!fDesabilitados) return false;
  // A node shown flat after a search is judged by its place in the full tree.
  const TItemTreeView* dados = item(no);
  const QTreeWidgetItem* completo = no;
  if (no->treeWidget() != tree && dados && !txtPesquisa->text().trimmed().isEmpty())
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if (item(*it) == dados) {
        completo = *it;
        break;
      }
  if (completo->childCount() == 0) return dados && fDesabilitados->contains(dados->codigo);
  for (int i = 0; i < completo->childCount(); ++i)
    if (!itemDesabilitado(completo->child(i))) return false;
  return true;
}

void TFrameSelecaoHieraquicoModelo::definirMarca(QTreeWidgetItem* no, bool marcado, bool des) {
  no->setFlags((no->flags() | Qt::ItemIsEnabled | Qt::ItemIsSelectable) & ~Qt::ItemIsUserCheckable &
               ~Qt::ItemIsEditable);
  no->setData(0, Qt::CheckStateRole, marcado ? Qt::Checked : Qt::Unchecked);
  no->setData(0, kDesabilitado, des);
  no->setForeground(0, des ? QBrush(Qt::gray) : QBrush());
  if (TItemTreeView* dados = item(no)) dados->Selecionado = marcado;
}

void TFrameSelecaoHieraquicoModelo::incluirSelecionado(const QString& codigo) {
  if (localizarCodigo(*tmpSelecionados, codigo)) return;
  if (localizarCodigo(*tmpSelecao, codigo)) copiarLinha(*tmpSelecao, *tmpSelecionados, false);
}

void TFrameSelecaoHieraquicoModelo::excluirSelecionado(const QString& codigo) {
  if (localizarCodigo(*tmpSelecionados, codigo)) tmpSelecionados->Delete();
}

void TFrameSelecaoHieraquicoModelo::aplicar(QTreeWidgetItem* no, bool marcado, bool raiz) {
  const bool des = itemDesabilitado(no);
  if (!raiz && des && no->childCount() == 0) return;
  definirMarca(no, marcado, des);
  if (const TItemTreeView* dados = item(no)) {
    if (marcado)
      incluirSelecionado(dados->codigo);
    else
      excluirSelecionado(dados->codigo);
  }
  for (int i = 0; i < no->childCount(); ++i) aplicar(no->child(i), marcado, false);
}

void TFrameSelecaoHieraquicoModelo::MarcaDesmarca(QTreeWidgetItem* no) {
  if (!no) return;
  const bool marcado = !itemDesabilitado(no) && imagem(no) != 2;
  tmpSelecionados->DisableControls();
  aplicar(no, marcado, true);
  tmpSelecionados->EnableControls();
  putSelecionados();
  atualizarMarcaTodos();
}

void TFrameSelecaoHieraquicoModelo::atualizarMarcaTodos() {
  const QSignalBlocker bloqueio(CheckBoxMarcaDesmarcaItems);
  CheckBoxMarcaDesmarcaItems->setChecked(tmpSelecionados->Active() && tmpSelecao->Active() &&
                                         tmpSelecionados->RecordCount() == tmpSelecao->RecordCount());
}

void TFrameSelecaoHieraquicoModelo::redefineArvoreSelecao() {
  QSet<QString> marcados;
  if (tmpSelecionados->Active()) {
    const int c = tmpSelecionados->FieldByName(fCampoCodigo).Index();
    for (int r = 0; r < tmpSelecionados->RecordCount(); ++r)
      marcados.insert(codigoLido(tmpSelecionados->valueAt(r, c).toString()));
    tmpSelecionados->First();
  }
  for (QTreeWidgetItemIterator it(TreeTela); *it; ++it) {
    const bool des = itemDesabilitado(*it);
    const TItemTreeView* dados = item(*it);
    definirMarca(*it, !des && dados && marcados.contains(dados->codigo), des);
  }
  atualizarMarcaTodos();
}

void TFrameSelecaoHieraquicoModelo::CheckBoxMarcaDesmarcaItemsClick() {
  if (!MarcaDesmarcaTodos) return;
  const bool marcar = CheckBoxMarcaDesmarcaItems->isChecked();
  tmpSelecionados->DisableControls();
  for (QTreeWidgetItemIterator it(TreeTela); *it; ++it) {
    const TItemTreeView* dados = item(*it);
    if (itemDesabilitado(*it)) {
      definirMarca(*it, dados && dados->Selecionado, true);
      continue;
    }
    definirMarca(*it, marcar, false);
    if (!dados) continue;
    if (marcar)
      incluirSelecionado(dados->codigo);
    else
      excluirSelecionado(dados->codigo);
  }
  tmpSelecionados->EnableControls();
  tmpSelecionados->First();
  putSelecionados();
}

QTreeWidgetItem* TFrameSelecaoHieraquicoModelo::noVisivel(const QString& codigo) const {
  for (QTreeWidgetItemIterator it(TreeTela); *it; ++it)
    if (const TItemTreeView* dados = item(*it); dados && dados->codigo == codigo) return *it;
  return nullptr;
}

void TFrameSelecaoHieraquicoModelo::txtPesquisaKeyUp() {
  TFrameModeloDBSelecao::txtPesquisaKeyUp();
  const QString texto = txtPesquisa->text().trimmed();
  if (texto == pesquisaAnt) return;
  pesquisaAnt = texto;
  tmpSelecionados->DisableControls();
  filtraTreeView(TreeTela, tree, texto, true);
  redefineArvoreSelecao();
  tmpSelecionados->EnableControls();
}

bool TFrameSelecaoHieraquicoModelo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TreeTela && event->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
      MarcaDesmarca(TreeTela->currentItem());
      return true;
    }
  }
  return TFrameModeloDBSelecao::eventFilter(watched, event);
}

void TFrameSelecaoHieraquicoModelo::setListarInativos(const QString& Texto, const QString& Campo,
                                                      const QString& valorInativo) {
  TFrameModeloDBPesquisa::setListarInativos(Texto, Campo, valorInativo);
  if (Texto.trimmed().isEmpty()) {
    CheckBoxMostrarInativos->hide();
  } else {
    CheckBoxMostrarInativos->setText(Texto);
    CheckBoxMostrarInativos->show();
  }
  if (Campo.trimmed().isEmpty() || valorInativo.trimmed().isEmpty()) return;
  tmpSelecao->SetFiltered(false);
  tmpSelecao->SetFilter(Campo + QStringLiteral(" <> ") + valorInativo);
  const core::IUsuarioLogado* usuario = core::contextoAtual().usuario;
  Variavel = std::make_unique<core::TVariavelRotina>(kNomeDialogo, usuario ? usuario->id() : 0);
  fChave = fTabela + QStringLiteral(".") + Campo;
  fCampoStatus = Campo;
  fValorInativoStatus = valorInativo;
  CheckBoxMostrarInativos->setChecked(Variavel->Ler(fChave) != QLatin1String("T"));
  CheckBoxMostrarInativosClick();
}

void TFrameSelecaoHieraquicoModelo::CheckBoxMostrarInativosClick() {
  if (fCampoStatus.isEmpty() || !tmpSelecao->Active()) return;
  const bool mostrar = CheckBoxMostrarInativos->isChecked();
  if (mostrar && tmpSelecao->Filtered()) {
    tmpSelecao->SetFiltered(false);
    carregaArvoreNiveis();
    redefineArvoreSelecao();
    if (Variavel) Variavel->Salvar(fChave, QStringLiteral("F"));
  } else if (!mostrar && !tmpSelecao->Filtered()) {
    tmpSelecao->SetFiltered(true);
    const QString inativo = semAspas(fValorInativoStatus);
    tmpSelecionados->First();
    while (!tmpSelecionados->Eof()) {
      if (tmpSelecionados->FieldByName(fCampoStatus).AsString().trimmed() == inativo)
        tmpSelecionados->Delete();
      else
        tmpSelecionados->Next();
    }
    carregaArvoreNiveis();
    redefineArvoreSelecao();
    putSelecionados();
    if (Variavel) Variavel->Salvar(fChave, QStringLiteral("T"));
  }
}

// ---- the dialog -------------------------------------------------------------------

TFormFrameSelecaoHierarquica::TFormFrameSelecaoHierarquica(QWidget* parent) : TFormModelo(parent) {
  setObjectName(kNomeDialogo);
  SetCaption(QStringLiteral("Selecionar Registros"));
  ControleAcesso1->ControlaAcesso = false;
  auto* l = new QVBoxLayout(client());
  l->setContentsMargins(5, 5, 5, 5);
  FrameSelecaoHieraquico = new TFrameSelecaoHieraquicoModelo(client());
  FrameSelecaoHieraquico->setObjectName(QStringLiteral("FrameSelecaoHieraquico"));
  l->addWidget(FrameSelecaoHieraquico);
  btnSalvar->setText(QStringLiteral("&Selecionar"));
  resize(640, 460);
}

void TFormFrameSelecaoHierarquica::btnSalvarClick() {
  TFormModelo::btnSalvarClick();
  FrameSelecaoHieraquico->putSelecionados();
  SetModalResult(widgets::mrOk);
}

void TFormFrameSelecaoHierarquica::btnCancelarClick() {
  FrameSelecaoHieraquico->CancelarSelecao();
  TFormModelo::btnCancelarClick();
}

void abrirformhierarquico(const QString& TituloFrame, const QString& tabela, const QStringList& campos,
                          const QStringList& camposTitulos, const QString& mask, QStringList& selecionados,
                          const QString& filtro, const QString& camposadicionais, const QString& Texto,
                          const QString& Campo, const QString& ValorInativo) {
  auto form = widgets::Form::create<TFormFrameSelecaoHierarquica>();
  TFrameSelecaoHieraquicoModelo* frame = form->FrameSelecaoHieraquico;
  frame->setCamposAdicionais(camposadicionais);
  frame->setfiltros(filtro);
  frame->setConfigFrame(TituloFrame, tabela, campos, camposTitulos, mask, selecionados);
  frame->setListarInativos(Texto, Campo, ValorInativo);
  form->ShowModal();
  frame->putSelecionados(selecionados);
}

}  // namespace kelpo::ui
