#include "ui/texts/ConfiguradorTexto.h"

#include "core/base/ApiUtil.h"
#include "core/base/Contexto.h"
#include "core/base/InterfaceProgramas.h"
#include "core/db/uCompetencia.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/SqlLiteral.h"
#include "core/dictionary/Tabela.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateFormat.h"

#include <QHash>

#include <QRegularExpression>
#include <QSet>

namespace kelpo::ui {

namespace {

const QString kAbreFiltro = QStringLiteral("<filtroHierarquia[");
const QString kFechaFiltro = QStringLiteral("]>");

const core::TCompetencia* competencia() {
  const core::TContexto& c = core::contextoAtual();
  const bool ponto = core::programasI && core::programasI->getSiglaModuloAtual() == u"PTE";
  return ponto ? c.competenciaPonto : c.competenciaFolha;
}

QString dataSql(rtl::TDateTime data) {
  return u'\'' + rtl::FormatDateTime(u"yyyy'-'mm'-'dd", data) + u'\'';
}

// First or last day of the competence month shifted back `meses` months.
QString diaCompetencia(const core::TCompetencia* c, int meses, bool ultimo) {
  if (!c || c->getMes() == 0 || c->getAno() == 0) return {};
  const rtl::TDateTime primeiro = rtl::IncMonth(rtl::EncodeDate(c->getAno(), c->getMes(), 1), -meses);
  return dataSql(ultimo ? rtl::IncMonth(primeiro, 1) - 1.0 : primeiro);
}

QString valorConstante(int indice) {
  static const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                       "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  const core::TCompetencia* c = competencia();
  const int mes = c ? c->getMes() : 0;
  const int ano = c ? c->getAno() : 0;
  switch (indice) {
    case 0:
      return rtl::FormatDateTime(u"dd'/'mm'/'yyyy", rtl::Date());
    case 1:
      return rtl::TimeToStr(rtl::Now());
    case 2:
    case 5:
      return QString::number(ano);
    case 3:
      return mes >= 1 && mes <= 12 ? QString::fromUtf8(kMeses[mes - 1]) : QString();
    case 4:
      return QString::number(mes);
    case 6:
    case 7:
    case 8:
    case 9:
      return diaCompetencia(c, (indice - 6) * 12, false);
    case 10:
      return diaCompetencia(c, 0, true);
    case 11:
    case 12:
    case 13:
      return diaCompetencia(c, (indice - 10) * 12 - 1, true);
    case 15:
      return rtl::FormatDateTime(u"yyyy'-'mm'-'dd", rtl::Date());
    default:
      return {};
  }
}

QString brancos(const QString& tag) {
  return QString(tag.size(), u' ');
}

void converterTabelas(const db::DataSet& query, QString& texto, const QStringList& tabelas, int nivel) {
  const auto dic = core::dicionarioPublicado();
  if (!dic) return;
  for (const QString& nome : tabelas) {
    const core::TTabela* t = dic->getTabela(nome);
    if (!t) continue;
    QSet<QString> colunasFk;
    QStringList referidas;
    for (const core::TForeignKey& fk : t->getForeignKeys()) {
      if (!fk.Campos.isEmpty()) colunasFk.insert(fk.Campos.first().toLower());
      if (fk.Referencia.Tabela) referidas << fk.Referencia.Tabela->getNome();
    }
    if (!referidas.isEmpty() && nivel < 3) converterTabelas(query, texto, referidas, nivel + 1);
    for (const core::TCampo* campo : t->getCampos()) {
      const QString coluna = campo->getNome().toLower();
      if (colunasFk.contains(coluna)) continue;
      const QString tag = u'<' + t->getNome() + u'.' + coluna + u'>';
      if (!texto.contains(tag, Qt::CaseInsensitive)) continue;
      const QString valor = query.FieldByName(campo->getNome()).AsString();
      texto = substituirTag(texto, tag, valor.trimmed().isEmpty() ? brancos(tag) : valor);
    }
  }
}

}  // namespace

const QStringList& constantesSistema() {
  static const QStringList nomes{u"dataAtual"_qs,
                                 u"horaAtual"_qs,
                                 u"anoCompetencia"_qs,
                                 u"mesCompetencia"_qs,
                                 u"mesCompetenciaNum"_qs,
                                 u"anoCompetenciaNum"_qs,
                                 u"primeiroDiaCompet"_qs,
                                 u"primeiroDiaCompet-12m"_qs,
                                 u"primeiroDiaCompet-24m"_qs,
                                 u"primeiroDiaCompet-36m"_qs,
                                 u"ultimoDiaCompet"_qs,
                                 u"ultimoDiaCompet-11m"_qs,
                                 u"ultimoDiaCompet-23m"_qs,
                                 u"ultimoDiaCompet-35m"_qs,
                                 u"filtroHierarquia[alias]"_qs,
                                 u"dataAtualDB"_qs};
  return nomes;
}

QString substituirTag(const QString& texto, const QString& tag, const QString& valor) {
  if (tag.isEmpty()) return texto;
  QString r;
  qsizetype de = 0;
  for (qsizetype i = texto.indexOf(tag, 0, Qt::CaseInsensitive); i >= 0;
       i = texto.indexOf(tag, de, Qt::CaseInsensitive)) {
    r += QStringView(texto).mid(de, i - de);
    r += valor;
    de = i + tag.size();
  }
  r += QStringView(texto).mid(de);
  return r;
}

QString filtroHierarquia(const QString& pAlias) {
  static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  const QString alias = pAlias.trimmed().toLower();
  if (!alias.isEmpty() && !identificador.match(alias).hasMatch()) return {};
  const core::IUsuarioLogado* u = core::contextoAtual().usuario;
  const QStringList codigos = u ? u->getListaHierarquias() : QStringList();
  if (codigos.isEmpty()) return QStringLiteral("1=1");
  QStringList literais;
  for (const QString& c : codigos) literais << core::sqlLiteral(c);
  const QString prefixo = alias.isEmpty() ? QString() : alias + u'.';
  return QStringLiteral("( %1codHierarquia in (%2) or %1codHierarquia is null )")
      .arg(prefixo, literais.join(u','));
}

QString ConverteConstantes(const QString& pTexto) {
  QString texto = pTexto;
  const QStringList& nomes = constantesSistema();
  for (int i = 0; i < nomes.size(); ++i) {
    const QString tag = u'<' + nomes[i] + u'>';
    if (!texto.contains(tag, Qt::CaseInsensitive)) continue;
    const QString valor = i == 14 ? filtroHierarquia(u"alias"_qs) : valorConstante(i);
    texto = substituirTag(texto, tag, valor);
  }
  const core::IUsuarioLogado* u = core::contextoAtual().usuario;
  texto = substituirTag(texto, u"<usuario.nome>"_qs, u ? u->login() : QString());
  texto = substituirTag(texto, u"<usuario.grupo>"_qs, u ? QString::number(u->idGrupo()) : QString());
  // Each "<filtroHierarquia[alias]>"; an opening without its closing, or an
  // alias that is not an identifier, stays as written.
  QString r;
  qsizetype de = 0;
  for (;;) {
    const qsizetype i = texto.indexOf(kAbreFiltro, de, Qt::CaseInsensitive);
    const qsizetype f = i < 0 ? -1 : texto.indexOf(kFechaFiltro, i + kAbreFiltro.size());
    if (f < 0) break;
    const QString alias = texto.mid(i + kAbreFiltro.size(), f - i - kAbreFiltro.size());
    const QString filtro = filtroHierarquia(alias);
    r += QStringView(texto).mid(de, i - de);
    r += filtro.isEmpty() ? QStringView(texto).mid(i, f + kFechaFiltro.size() - i) : QStringView(filtro);
    de = f + kFechaFiltro.size();
  }
  r += QStringView(texto).mid(de);
  return r;
}

QString ConverteTexto(const db::DataSet& query, QString& texto, const QStringList& tabelas) {
  texto = ConverteConstantes(texto);
  converterTabelas(query, texto, tabelas, 1);
  return texto;
}

QString ConverteTexto(QString& texto, const QList<QPair<QString, const db::Field*>>& listaVariaveis) {
  texto = ConverteConstantes(texto);
  for (const auto& [chave, campo] : listaVariaveis) {
    QString valor;
    if (campo && campo->DataType() == rtl::Variant::Type::DateTime) {
      const rtl::TDateTime d = campo->IsNull() ? rtl::TDateTime() : campo->AsDateTime();
      if (campo->IsNull())
        valor = brancos(chave);
      else if (int(d.dayNumber()) == 0 && d.dayNumber() != 0.0)
        valor = rtl::FormatDateTime(u"hh':'nn", d);  // a time without a date
      else if (d.dayNumber() < 1)
        valor = brancos(chave);
      else
        valor = campo->AsString();
    } else {
      valor = campo ? campo->AsString() : QString();
      if (valor.trimmed().isEmpty()) valor = brancos(chave);
    }
    texto = substituirTag(texto, chave, valor);
  }
  return texto;
}

QString ConverteVariaveis(const QString& pTexto, const QStringList& variaveis, const QStringList& valores) {
  QString texto = pTexto;
  for (int i = 0; i < variaveis.size(); ++i) texto = substituirTag(texto, variaveis[i], valores.value(i));
  return texto;
}

namespace {

TNoTexto noTabela(const core::TDatabase& dic, const core::TTabela& t, int nivel) {
  QHash<QString, const core::TTabela*> referidas;  // first key column -> referenced table
  for (const core::TForeignKey& fk : t.getForeignKeys())
    if (!fk.Campos.isEmpty() && fk.Referencia.Tabela && !referidas.contains(fk.Campos.first().toLower()))
      referidas.insert(fk.Campos.first().toLower(), fk.Referencia.Tabela);
  TNoTexto no{t.getNome(), {}};
  for (const core::TCampo* campo : t.getCampos()) {
    const QString coluna = campo->getNome().toLower();
    TNoTexto filho{u'<' + t.getNome() + u'.' + coluna + u'>', {}};
    if (const core::TTabela* ref = referidas.value(coluna); ref && nivel < 3)
      filho.filhos.push_back(noTabela(dic, *ref, nivel + 1));
    no.filhos.push_back(std::move(filho));
  }
  return no;
}

}  // namespace

void AdicionaValoresPadroes(TArvoreTexto& tree) {
  TNoTexto sistema{u"Informações do Sistema"_qs, {}};
  for (const QString& c : constantesSistema()) sistema.filhos.push_back({u'<' + c + u'>', {}});
  tree.push_back(std::move(sistema));
  tree.push_back({u"Usuário"_qs, {{u"<usuario.nome>"_qs, {}}, {u"<usuario.grupo>"_qs, {}}}});
}

void AdicionaTabelas(TArvoreTexto& tree, const QStringList& tabelas, int nivel, TNoTexto* no) {
  const auto dic = core::dicionarioPublicado();
  if (!dic) return;
  for (const QString& nome : tabelas)
    if (const core::TTabela* t = dic->getTabela(nome))
      (no ? no->filhos : tree).push_back(noTabela(*dic, *t, nivel));
}

void AdicionaVariaveis(TArvoreTexto& tree, const QStringList& variaveis) {
  TNoTexto no{u"Variáveis"_qs, {}};
  for (const QString& v : variaveis) no.filhos.push_back({v, {}});
  tree.push_back(std::move(no));
}

}  // namespace kelpo::ui
