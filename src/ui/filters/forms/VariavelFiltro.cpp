#include "ui/filters/forms/VariavelFiltro.h"

#include "core/base/ApiUtil.h"
#include "core/base/Contexto.h"
#include "core/db/uConnection.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/MaskEdit.h"
#include "ui/filters/CodificacaoFiltro.h"
#include "ui/filters/forms/FrameFiltro.h"
#include "ui/pickers/forms/FrameEvento.h"
#include "ui/pickers/forms/FramePesquisaModelo.h"
#include "ui/pickers/forms/FrameTipoPessoa.h"
#include "ui/pickers/forms/FrameTipoPessoaSel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace kelpo::ui {

namespace {

// The kinds are told by their exact class: a descendant is not kept.
template <class T>
T* exato(QObject* o) {
  return o && o->metaObject() == &T::staticMetaObject ? static_cast<T*>(o) : nullptr;
}

const char kLetrasTipos[] = "FEDASTPRC";

int idUsuarioLogado() {
  const core::IUsuarioLogado* u = core::contextoAtual().usuario;
  return u ? u->id() : 0;
}

int idGrupoLogado() {
  const core::IUsuarioLogado* u = core::contextoAtual().usuario;
  return u ? u->idGrupo() : 0;
}

}  // namespace

TVariavelFiltro::TVariavelFiltro(QWidget* form_) : form(form_) {
  lerFiltros();
}

TVariavelFiltro::~TVariavelFiltro() = default;

void TVariavelFiltro::add(QObject* objeto, const QString& chave) {
  filtros.push_back(TComp{objeto, nullptr, nullptr, chave, {}});
}

void TVariavelFiltro::add(db::DataSet* dataSet, const QString& chave, const QString& chaveValidacao) {
  filtros.push_back(TComp{nullptr, dataSet, nullptr, chave, chaveValidacao});
}

void TVariavelFiltro::add(QStringList* lista, const QString& chave) {
  filtros.push_back(TComp{nullptr, nullptr, lista, chave, {}});
}

void TVariavelFiltro::limparFiltros() {
  filtros.clear();
  valorCarregado.clear();
  carregado_ = false;
}

QString TVariavelFiltro::chaveDe(const TComp& comp) {
  if (comp.objeto && !comp.objeto->objectName().isEmpty()) return comp.objeto->objectName();
  return comp.chave;
}

void TVariavelFiltro::lerFiltros() {
  qryFiltros = std::make_unique<db::Query>(core::getConnection());
  qryFiltros->SetSQL(
      QStringLiteral("select * from variaveis_filtros where modulo = :P0 and rotina = :P1"
                     " and (visivelParaTodos = 1 or idUsuario = :P2 or idGrupoUsuario = :P3) order by nome"));
  qryFiltros->Parameters().set(QStringLiteral("P0"), core::getModuleName());
  qryFiltros->Parameters().set(QStringLiteral("P1"), form ? form->objectName() : QString());
  qryFiltros->Parameters().set(QStringLiteral("P2"), idUsuarioLogado());
  qryFiltros->Parameters().set(QStringLiteral("P3"), idGrupoLogado());
  qryFiltros->Open();
}

int TVariavelFiltro::localizarSet(const QString& nome) {
  lerFiltros();
  for (qryFiltros->First(); !qryFiltros->Eof(); qryFiltros->Next())
    if (qryFiltros->FieldByName(QStringLiteral("nome")).AsString().compare(nome, Qt::CaseInsensitive) == 0)
      return qryFiltros->FieldByName(QStringLiteral("id")).AsInteger();
  return 0;
}

QStringList TVariavelFiltro::getFiltrosNomes() {
  lerFiltros();
  QStringList nomes{QStringLiteral("(Novo)")};
  for (qryFiltros->First(); !qryFiltros->Eof(); qryFiltros->Next())
    nomes << qryFiltros->FieldByName(QStringLiteral("nome")).AsString();
  return nomes;
}

void TVariavelFiltro::CarregarFiltros(const QString& nome) {
  const int id = localizarSet(nome);
  if (!id) return;
  db::Query comp(core::getConnection());
  comp.SetSQL(
      QStringLiteral("select chave, valor from variaveis_filtros_comp where idVariaveisFiltro = :P0"));
  comp.Parameters().set(QStringLiteral("P0"), id);
  comp.Open();
  valorCarregado.assign(filtros.size(), QString());
  for (size_t i = 0; i < filtros.size(); ++i) {
    const QString chave = chaveDe(filtros[i]);
    for (comp.First(); !comp.Eof(); comp.Next()) {
      if (comp.FieldByName(QStringLiteral("chave")).AsString().compare(chave, Qt::CaseInsensitive) != 0)
        continue;
      setValor(filtros[i], comp.FieldByName(QStringLiteral("valor")).AsString());
      valorCarregado[i] = getValor(filtros[i]);
      break;
    }
  }
  carregado_ = true;
}

void TVariavelFiltro::SalvarFiltros(const QString& nome, int idGrupoUsuario, bool visivelParaTodos) {
  db::Connection& c = core::getConnection();
  const QString modulo = core::getModuleName();
  const QString rotina = form ? form->objectName() : QString();
  int id = localizarSet(nome);
  db::Query q(c);
  if (id) {
    q.SetSQL(
        QStringLiteral("update variaveis_filtros set modulo = :P0, rotina = :P1, nome = :P2 where id = :P3"));
    q.Parameters().set(QStringLiteral("P3"), id);
  } else {
    q.SetSQL(QStringLiteral(
        "insert into variaveis_filtros (modulo, rotina, nome, idUsuario, idGrupoUsuario, visivelParaTodos)"
        " values (:P0, :P1, :P2, :P3, :P4, :P5) returning id"));
    q.Parameters().set(QStringLiteral("P3"), idUsuarioLogado());
    q.Parameters().set(QStringLiteral("P4"), idGrupoUsuario ? rtl::Variant(idGrupoUsuario) : rtl::Variant());
    q.Parameters().set(QStringLiteral("P5"), visivelParaTodos ? 1 : 0);
  }
  q.Parameters().set(QStringLiteral("P0"), modulo);
  q.Parameters().set(QStringLiteral("P1"), rotina);
  q.Parameters().set(QStringLiteral("P2"), nome);
  if (id) {
    q.ExecSQL();
  } else {
    q.Open();
    id = q.FieldByName(QStringLiteral("id")).AsInteger();
  }
  lerFiltros();

  db::Query apagar(c);
  apagar.SetSQL(QStringLiteral("delete from variaveis_filtros_comp where idVariaveisFiltro = :P0"));
  apagar.Parameters().set(QStringLiteral("P0"), id);
  apagar.ExecSQL();
  // A later control with the same key leaves its value.
  std::vector<std::pair<QString, QString>> linhas;
  for (const TComp& comp : filtros) {
    const QString chave = chaveDe(comp);
    if (chave.isEmpty()) continue;
    const QString valor = getValor(comp);
    auto it = std::find_if(linhas.begin(), linhas.end(),
                           [&](const auto& l) { return l.first.compare(chave, Qt::CaseInsensitive) == 0; });
    if (it != linhas.end())
      it->second = valor;
    else
      linhas.emplace_back(chave, valor);
  }
  for (const auto& [chave, valor] : linhas) {
    db::Query inserir(c);
    inserir.SetSQL(QStringLiteral(
        "insert into variaveis_filtros_comp (idVariaveisFiltro, chave, valor) values (:P0, :P1, :P2)"));
    inserir.Parameters().set(QStringLiteral("P0"), id);
    inserir.Parameters().set(QStringLiteral("P1"), chave);
    inserir.Parameters().set(QStringLiteral("P2"), valor);
    inserir.ExecSQL();
  }
}

bool TVariavelFiltro::AlterouFiltro() {
  if (!carregado_) return false;
  for (size_t i = 0; i < filtros.size() && i < valorCarregado.size(); ++i)
    if (getValor(filtros[i]) != valorCarregado[i]) return true;
  return false;
}

QString TVariavelFiltro::getValor(const TComp& comp) {
  if (comp.dataSet)
    return codificarDataSet(*comp.dataSet, comp.chave,
                            comp.chaveValidacao.split(QLatin1Char(';'), Qt::SkipEmptyParts));
  if (comp.lista) return comp.lista->join(QStringLiteral("\r\n"));
  QObject* o = comp.objeto;
  if (auto* m = exato<widgets::MaskEdit>(o)) return m->Text();
  if (auto* e = exato<QLineEdit>(o)) return e->text();
  if (auto* c = exato<QComboBox>(o)) return c->currentText();
  if (auto* c = exato<QCheckBox>(o)) return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  if (auto* r = exato<QRadioButton>(o)) return r->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  if (auto* g = exato<widgets::DBRadioGroup>(o)) return QString::number(g->ItemIndex());
  if (auto* l = exato<widgets::DBLookupComboBox>(o)) {
    const rtl::Variant v = l->KeyValue();
    return v.isNull() ? QString() : v.toString();
  }
  if (auto* t = exato<TFrameTipoPessoaSel>(o)) return t->getSelecionados(QString());
  if (auto* p = exato<TFrameTipoPessoa>(o)) return QString::number(p->IdPessoa());
  if (auto* f = exato<TFramePesquisaModeloMultiplos>(o)) return f->getStringSelecionados();
  if (auto* e = exato<TFrameEvento>(o)) return e->getEvento();
  if (auto* f = exato<TFrameFiltro>(o)) return QString::number(f->getIdFiltroSelecionado());
  return {};
}

void TVariavelFiltro::setValor(const TComp& comp, const QString& valor) {
  if (comp.dataSet) {
    decodificarDataSet(*comp.dataSet, comp.chave,
                       comp.chaveValidacao.split(QLatin1Char(';'), Qt::SkipEmptyParts), valor);
    return;
  }
  if (comp.lista) {
    *comp.lista = valor.split(QStringLiteral("\r\n"));
    return;
  }
  QObject* o = comp.objeto;
  if (auto* m = exato<widgets::MaskEdit>(o)) {
    m->SetText(valor);
  } else if (auto* e = exato<QLineEdit>(o)) {
    e->setText(valor);
  } else if (auto* c = exato<QComboBox>(o)) {
    c->setCurrentIndex(c->findText(valor, Qt::MatchExactly));
  } else if (auto* c = exato<QCheckBox>(o)) {
    c->setChecked(valor == QLatin1String("1"));
  } else if (auto* r = exato<QRadioButton>(o)) {
    r->setChecked(valor == QLatin1String("1"));
  } else if (auto* g = exato<widgets::DBRadioGroup>(o)) {
    g->SetItemIndex(valor.toInt());
  } else if (auto* l = exato<widgets::DBLookupComboBox>(o)) {
    if (!valor.isEmpty()) l->SetKeyValue(rtl::Variant(valor.toInt()));
  } else if (auto* t = exato<TFrameTipoPessoaSel>(o)) {
    TPessoas tipos = 0;
    for (int i = 0; kLetrasTipos[i]; ++i)
      if (valor.contains(QLatin1Char(kLetrasTipos[i]))) tipos |= TPessoas(1u << i);
    t->marcarTodos(false);
    if (tipos) t->selecionarTipos(tipos);
  } else if (auto* p = exato<TFrameTipoPessoa>(o)) {
    if (!valor.isEmpty()) p->setIdPessoa(valor.toInt(), false);
  } else if (auto* f = exato<TFramePesquisaModeloMultiplos>(o)) {
    f->setSelecionados(valor);
    f->configurarSelecaoMultipla();
  } else if (auto* e = exato<TFrameEvento>(o)) {
    if (!valor.isEmpty()) e->setEvento(valor);
  } else if (auto* f = exato<TFrameFiltro>(o)) {
    if (!valor.isEmpty()) f->setIdFiltroSelecionado(valor.toInt());
  }
}

}  // namespace kelpo::ui
