#include "ui/esocial/FuncoesESocial.h"

#include "core/base/ApiUtil.h"
#include "core/db/FragmentoSql.h"
#include "core/db/uConnection.h"
#include "core/dictionary/SqlLiteral.h"
#include "core/util/uInicializacao.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuote.h"
#include "ui/ponto/uFuncoesPonto.h"

#include <QJsonValue>
#include <algorithm>
#include <optional>

namespace kelpo::ui::esocial {
namespace {

const QString kVersaoS13 = QStringLiteral("S.01.03.00");

constexpr int kCategoriasComVinculo[] = {101, 102, 103, 104, 105, 106, 107, 108, 111,
                                         301, 302, 303, 306, 307, 309, 310, 312};
constexpr int kCategoriasSemVinculo[] = {201, 202, 304, 305, 308, 311, 313, 401, 410, 501,
                                         701, 711, 712, 721, 722, 723, 731, 734, 738, 741,
                                         751, 761, 771, 781, 901, 902, 903, 904};

db::Connection& conexao() {
  return core::getConnection();
}

// The first column of the first row, or nothing.
std::optional<rtl::Variant> primeiroValor(const QString& sql, const db::Params& params = {}) {
  const db::ResultSet r = conexao().Query(sql, params);
  if (r.rows.empty() || r.rows.front().empty()) return std::nullopt;
  return r.rows.front().front();
}

bool existe(const QString& sql, const db::Params& params) {
  return !conexao().Query(sql, params).rows.empty();
}

QStringList hierarquiasDaFase(int fase) {
  QStringList codigos;
  const db::ResultSet r = conexao().Query(
      QStringLiteral("select codigo from hierarquias where faseamento = :fase order by codigo"),
      {{"fase", fase}});
  for (const db::Row& linha : r.rows) codigos << linha[0].toString();
  return codigos;
}

// Receipt rows of a table and key; the phase group narrows them to its
// hierarchies, and a group without any hierarchy finds nothing.
bool existeRecibo(const QString& tabela, const QString& chave, const QString& condicao, int fase) {
  QString sql = QStringLiteral(
                    "select 1 from esocial_protocolo where upper(trim(tabela_kelpo)) = upper(:tabela)"
                    " and chave_kelpo = :chave and ") +
                condicao;
  db::Params params{{"tabela", tabela}, {"chave", chave}};
  if (fase != -1) {
    const QStringList codigos = hierarquiasDaFase(fase);
    if (codigos.isEmpty()) return false;
    const core::TFragmentoSql lista =
        core::condicaoEmLista(QStringLiteral("codigoHierarquia_kelpo"), core::icIn, codigos);
    sql += QStringLiteral(" and ") + lista.texto;
    core::juntarValores(params, lista.valores);
  }
  return existe(sql + QStringLiteral(" limit 1"), params);
}

rtl::TDateTime dataOuZero(const std::optional<rtl::Variant>& v) {
  return v && !v->isNull() ? v->toDateTime() : rtl::TDateTime();
}

}  // namespace

bool iseSocialAtivo(const QString& tabela) {
  QString versao;
  return iseSocialAtivo(versao, tabela);
}

bool iseSocialAtivo(QString& VersaoAtiva, const QString&) {
  const auto v =
      primeiroValor(QStringLiteral("select versao from esocial_versao where ativo = '1' and versao = :v"),
                    {{"v", kVersaoS13}});
  if (!v) return false;
  VersaoAtiva = v->toString();
  return true;
}

bool podeEnviarVersao(const QString& versao, const QString&) {
  const QString v = versao.trimmed();
  return v.compare(kVersaoS13, Qt::CaseInsensitive) == 0 ||
         v.compare(QLatin1String("_S_01_03_00"), Qt::CaseInsensitive) == 0;
}

bool isProducaoRestrita() {
  return core::GetTipoAmbienteSped(conexao()) != QLatin1String("3") && core::getTipoBancoSchema() != 1;
}

QString getTabelaEventoAtiva(const QString& evento) {
  const auto v = primeiroValor(
      QStringLiteral("select et.nomeTabela from esocial_versao ev"
                     " left join esocial_versao_tabelas et on et.id_esocial_versao = ev.id"
                     " where ev.ativo = '1' and et.nomeEvento = :evento and ev.versao = '02.05.00'"),
      {{"evento", evento}});
  return v ? v->toString() : QString();
}

bool ExisteReciboEsocial(const QString& pTabelaKelpo, const QString& pChave, int pFaseamento, bool excluido) {
  QString condicao = QStringLiteral("recibo is not null");
  if (!excluido) condicao += QStringLiteral(" and coalesce(tipo_informacao, ' ') <> 'EXC'");
  return existeRecibo(pTabelaKelpo, pChave, condicao, pFaseamento);
}

bool ExisteReciboExclusaoESocial(const QString& pTabelaKelpo, const QString& pChave, bool Recibado,
                                 int pFaseamento) {
  QString condicao = QStringLiteral("tipo_informacao = 'EXC'");
  if (Recibado) condicao += QStringLiteral(" and recibo is not null");
  return existeRecibo(pTabelaKelpo, pChave, condicao, pFaseamento);
}

bool isPessoaRecibada(int idPessoa) {
  return existe(
      QStringLiteral("select 1 from esocial_protocolo"
                     " where trim(tabela_kelpo) in ('pessoas_cadastro_ini_vinc', 'pessoas_cadastro_ini_sv')"
                     " and chave_kelpo = :chave and coalesce(upper(tipo_informacao), ' ') <> 'EXC'"
                     " and recibo is not null limit 1"),
      {{"chave", QString::number(idPessoa)}});
}

bool registroEnviadoESocial(const QString& tabela_kelpo, int id) {
  return existe(
      QStringLiteral("select 1 from esocial_protocolo where tabela_kelpo = :tabela and chave_kelpo = :chave"
                     " and coalesce(tipo_informacao, ' ') <> 'EXC'"
                     " and (recibo is not null or (protocolo is not null and codigo_retorno is null))"
                     " limit 1"),
      {{"tabela", tabela_kelpo}, {"chave", QString::number(id)}});
}

bool RegistroTemReciboEsocial(const QString& pChaveKelpo, const QString& pTabelaKelpo) {
  const auto v =
      primeiroValor(QStringLiteral("select count(recibo) from esocial_protocolo where chave_kelpo = :chave"
                                   " and tabela_kelpo = :tabela and coalesce(tipo_informacao, ' ') <> 'EXC'"),
                    {{"chave", pChaveKelpo}, {"tabela", pTabelaKelpo}});
  return v && v->toInt64() > 0;
}

bool CanEnviarESocial(int esocial_status) {
  return esocial_status != -1 && esocial_status != 10 && esocial_status != 11;
}

bool PodeExcluirKelpo(int pStatus) {
  constexpr int kStatus[] = {0, 3, 5, 6, 12, 99, -1};
  return std::find(std::begin(kStatus), std::end(kStatus), pStatus) != std::end(kStatus);
}

bool PodeExcluirRegistroESocial(int pStatus) {
  return !PodeExcluirKelpo(pStatus);
}

rtl::TDateTime GetDataFaseamentoHierarquia(const QString& codHierarquia, const QString& evento) {
  try {
    return dataOuZero(primeiroValor(
        QStringLiteral("select pck_kelpo_esocial.getDataFaseamentoHierarquia( :pCodHierarquia::varchar, "
                       ":pEvento::varchar )"),
        {{"pCodHierarquia", codHierarquia.trimmed()}, {"pEvento", evento.toUpper()}}));
  } catch (const std::exception&) {
    return {};
  }
}

rtl::TDateTime GetDataFaseamento(const QString& sqlHierarquia, const QString& evento) {
  try {
    return dataOuZero(
        primeiroValor(QStringLiteral("select pck_kelpo_esocial.getDataFaseamentoHierarquia( (") +
                          sqlHierarquia + QStringLiteral(")::varchar, :pEvento::varchar ) faseamento"),
                      {{"pEvento", evento}}));
  } catch (const std::exception&) {
    return {};
  }
}

rtl::TDateTime getInicioSST(const QString& codHierarquia, const QString& evento) {
  if (codHierarquia.trimmed().isEmpty() || evento.trimmed().isEmpty()) return rtl::EncodeDate(2021, 6, 8);
  if (isProducaoRestrita()) return rtl::EncodeDate(2021, 3, 1);
  return rtl::DateOf(GetDataFaseamentoHierarquia(codHierarquia, evento));
}

QString GetCodigoHierarquiasPorFases(int pfase) {
  const QStringList codigos = hierarquiasDaFase(pfase);
  if (codigos.isEmpty()) return {};
  QStringList citados;
  for (const QString& c : codigos) citados << core::sqlLiteral(c);
  return QStringLiteral("( ") + citados.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

QString GetFaseHierarquiaMatriz(const QString& pCodigoHierarquia) {
  try {
    const auto raiz =
        primeiroValor(QStringLiteral("select substr(numInscricao, 1, 8) from hierarquias where codigo = :c"),
                      {{"c", pCodigoHierarquia}});
    if (!raiz || raiz->isNull() || raiz->toString().isEmpty()) return {};
    const auto fase =
        primeiroValor(QStringLiteral("select pck_kelpo_esocial.GetFaseHierarquia( :pNumInscricao::varchar )"),
                      {{"pNumInscricao", raiz->toString()}});
    return fase && !fase->isNull() ? fase->toString() : QString();
  } catch (const std::exception&) {
    return {};
  }
}

QString GetHierarquiaCertificada(const QString& cod_hierarquia) {
  const db::ResultSet r = conexao().Query(
      QStringLiteral("select h.codigo, h.cert is not null, m.codigo, m.cert is not null from hierarquias h"
                     " left join hierarquias m on m.tipoInscricao = h.tipoInscricao"
                     "  and substr(m.numInscricao, 1, 8) = substr(h.numInscricao, 1, 8)"
                     "  and ((m.tipoInscricao = '1' and substr(m.numInscricao, 9, 4) = '0001')"
                     "       or length(trim(m.codigo)) = 2)"
                     " where h.codigo = :c order by m.codigo limit 1"),
      {{"c", cod_hierarquia}});
  if (r.rows.empty()) return {};
  const db::Row& l = r.rows.front();
  if (l[1].toBool()) return l[0].toString();
  if (!l[2].isNull() && l[3].toBool()) return l[2].toString();
  return {};
}

QString getEsquemaPrincipal(const QString& codHierarquia) {
  QString sql = QStringLiteral(
      "select distinct lower(esquemaprincipal) from hierarquias"
      " where coalesce( esocialunificado, '0' ) = '1'");
  db::Params params;
  if (!codHierarquia.trimmed().isEmpty()) {
    sql += QStringLiteral(" and codigo = :c");
    params.set(QStringLiteral("c"), codHierarquia.trimmed());
  }
  const auto v = primeiroValor(sql + QStringLiteral(" order by 1"), params);
  return v ? v->toString().trimmed() : QString();
}

bool isEsocialUnificado(const QString& codHierarquia) {
  return !getEsquemaPrincipal(codHierarquia).trimmed().isEmpty();
}

rtl::TDateTime GetDataAlteracaoColaborador(int pIDColaborador, const QString& pEvento) {
  const auto versao = primeiroValor(QStringLiteral("select versao from esocial_versao where ativo = '1'"));
  if (!versao || versao->toString().trimmed().isEmpty() || !podeEnviarVersao(versao->toString())) return {};
  QString origem;
  if (pEvento == QLatin1String("S-2205"))
    origem = QStringLiteral("pessoas_cadastro_alt_vinc");
  else if (pEvento == QLatin1String("S-2206"))
    origem = QStringLiteral("pessoas_contrato_alt_vinc");
  else
    return {};

  const db::ResultSet tabelas = conexao().Query(
      QStringLiteral("select distinct upper(trim(t.nometabela)) from esocial_versao_tabelas t"
                     " join esocial_versao v on v.id = t.id_esocial_versao"
                     " where t.nomeevento = :evento and v.ativo = '1' and v.versao = 'S.01.00.00'"),
      {{"evento", pEvento}});
  QStringList nomes;
  for (const db::Row& l : tabelas.rows) nomes << l[0].toString();
  if (nomes.isEmpty()) return {};

  const core::TFragmentoSql lista =
      core::condicaoEmLista(QStringLiteral("upper(tabela_esocial)"), core::icIn, nomes);
  db::Params params{{"chave", QString::number(pIDColaborador)}};
  core::juntarValores(params, lista.valores);
  const db::ResultSet evento = conexao().Query(
      QStringLiteral("select tabela_esocial, id_esocial from esocial_protocolo where ") + lista.texto +
          QStringLiteral(
              " and coalesce(tipo_informacao, ' ') <> 'EXC' and recibo is not null and chave_kelpo = :chave"
              " order by id desc limit 1"),
      params);
  if (evento.rows.empty()) return {};
  // The staging table's name comes from the queue row: it must be one of the
  // event's own tables before it reaches the statement.
  const QString tabela = evento.rows.front()[0].toString().trimmed();
  if (!nomes.contains(tabela.toUpper())) return {};
  const auto alteracao = primeiroValor(
      QStringLiteral("select dtalteracao from %1 where kelpo_id = :id").arg(db::quoteName(tabela)),
      {{"id", evento.rows.front()[1]}});
  const rtl::TDateTime dtAlteracao = dataOuZero(alteracao);
  if (rtl::IsNoDate(dtAlteracao)) return {};

  const auto exclusao = primeiroValor(
      QStringLiteral("select max(dt_hr_recibo) from esocial_protocolo where tabela_kelpo = :origem"
                     " and chave_kelpo = :chave and tipo_informacao = 'EXC' and recibo is not null"),
      {{"origem", origem}, {"chave", QString::number(pIDColaborador)}});
  const rtl::TDateTime dtExclusao = dataOuZero(exclusao);
  if (!rtl::IsNoDate(dtExclusao) && dtAlteracao < dtExclusao) return {};
  return dtAlteracao;
}

QString getMatriculaESocialColaborador(const QString& tipoPessoa, const QString& codHierarquia,
                                       const QString& codigo) {
  return tipoPessoa + codHierarquia + codigo;
}

QString getVinculoEsocial(const QString& pCategoriaEsocial) {
  bool ok = false;
  const int categoria = pCategoriaEsocial.toInt(&ok);
  // The categories compare as texts: "0101" or " 101" are no category.
  if (!ok || QString::number(categoria) != pCategoriaEsocial) return {};
  if (std::find(std::begin(kCategoriasComVinculo), std::end(kCategoriasComVinculo), categoria) !=
      std::end(kCategoriasComVinculo))
    return QStringLiteral("C");
  if (std::find(std::begin(kCategoriasSemVinculo), std::end(kCategoriasSemVinculo), categoria) !=
      std::end(kCategoriasSemVinculo))
    return QStringLiteral("S");
  return {};
}

bool isHoraValida(const QString& hora, int menor, int maior) {
  const QString digitos = hora.trimmed().remove(QLatin1Char(':'));
  if (digitos.size() != 4) return false;
  for (const QChar c : digitos)
    if (!c.isDigit() || c.unicode() > '9') return false;
  if (digitos.right(2).toInt() >= 60) return false;
  const int valor = digitos.toInt();
  return valor >= menor && valor <= maior;
}

bool isHoraValida(const db::Field& hora, int menor, int maior) {
  if (hora.IsNull()) return false;
  return isHoraValida(ponto::getTextMais24Horas(hora.AsDateTime()), menor, maior);
}

QString retCharsEscape(const QString& valor) {
  QString r;
  r.reserve(valor.size());
  for (const QChar c : valor) {
    switch (c.unicode()) {
      case '>':
        r += QLatin1String("&gt;");
        break;
      case '<':
        r += QLatin1String("&lt;");
        break;
      case '&':
        r += QLatin1String("&amp;");
        break;
      case '"':
        r += QLatin1String("&quot;");
        break;
      case '\'':
        r += QLatin1String("&apos;");
        break;
      default:
        r += c;
    }
  }
  return r;
}

QString retCharsInvalidos(const QString& expressao) {
  static const QString acentuadas = QStringLiteral(u"àâäåëêôûãöõòáéèíìïîóúùçüÀÂÄÅÊÈËÔÛÃÕÖÒÁÉÍÌÏÎÓÚÇÜÙºªÑñ");
  static const QString simples = QStringLiteral("aaaaeeouaoooaeeiiiiouucuAAAAEEEOUAOOOAEIIIIOUCUUoaNn");
  QString r = expressao;
  for (QChar& c : r) {
    const qsizetype pos = acentuadas.indexOf(c);
    if (pos >= 0) c = simples.at(pos);
    const char16_t u = c.unicode();
    const bool permitido = u >= 32 && u <= 125 && u != '<' && u != '>' && u != '^' && u != '`';
    if (!permitido) c = QLatin1Char(' ');
  }
  return r;
}

QJsonObject DataSetToJSON(const db::DataSet& pDataSet) {
  QJsonObject json;
  for (int i = 0; i < pDataSet.FieldCount(); ++i) {
    const db::Field& f = pDataSet.Fields(i);
    switch (f.DataType()) {
      case rtl::Variant::Type::DateTime: {
        const rtl::TDateTime d = f.IsNull() ? rtl::TDateTime() : f.AsDateTime();
        const QDateTime qd = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(rtl::ToMilliseconds(d));
        json.insert(f.FieldName(), qd.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss,zzz")));
        break;
      }
      case rtl::Variant::Type::Integer:
        json.insert(f.FieldName(), QJsonValue(qint64(f.AsLargeInt())));
        break;
      case rtl::Variant::Type::Float:
      case rtl::Variant::Type::Currency:
        json.insert(f.FieldName(), f.AsFloat());
        break;
      default:
        json.insert(f.FieldName(), f.AsString());
    }
  }
  return json;
}

}  // namespace kelpo::ui::esocial
