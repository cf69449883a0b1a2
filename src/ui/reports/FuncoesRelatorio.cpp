#include "ui/reports/FuncoesRelatorio.h"

#include "core/base/Contexto.h"
#include "core/base/VersionKelpo.h"
#include "core/db/uConnection.h"
#include "core/util/funcoes.h"
#include "core/util/uInicializacao.h"
#include "platform/db/Connection.h"
#include "platform/report/ScriptFunctions.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/EditMask.h"
#include "platform/rtl/FormatSettings.h"
#include "ui/folha/FuncoesFolha.h"
#include "ui/ponto/uFuncoesPonto.h"

#include <QRegularExpression>

namespace kelpo::ui::reports {

namespace {

using rtl::Variant;
using Args = std::vector<Variant>;

struct TCodigo {
  const char16_t* codigo;
  const char16_t* descricao;
};

constexpr TCodigo kCategoriasESocial[] = {
    {u"101",
     u"Empregado - Geral, inclusive o empregado público da administração direta ou indireta contratado pela "
     u"CLT"},
    {u"102", u"Empregado - Trabalhador Rural por Pequeno Prazo da Lei 11.718/2008"},
    {u"103", u"Empregado - Aprendiz"},
    {u"104", u"Empregado - Doméstico"},
    {u"105", u"Empregado - contrato a termo firmado nos termos da Lei 9601/98"},
    {u"106", u"Trabalhador Temporário - contrato por prazo determinado nos termos da Lei 6019/74"},
    {u"111", u"Empregado - contrato de trabalho intermitente"},
    {u"201", u"Trabalhador Avulso Portuário"},
    {u"202", u"Trabalhador Avulso Não Portuário"},
    {u"301",
     u"Servidor Público Titular de Cargo Efetivo, Magistrado, Ministro de Tribunal de Contas, Conselheiro de "
     u"Tribunal de Contas e Membro do Ministério Público"},
    {u"302", u"Servidor Público Ocupante de Cargo exclusivo em comissão"},
    {u"303", u"Agente Político"},
    {u"305",
     u"Servidor Público indicado para conselho ou órgão deliberativo, na condição de representante do "
     u"governo, órgão ou entidade da administração pública."},
    {u"306",
     u"Servidor Público Temporário, sujeito a regime administrativo especial definido em lei própria"},
    {u"307", u"Militar efetivo"},
    {u"308", u"Conscrito"},
    {u"309", u"Agente Público - Outros"},
    {u"401", u"Dirigente Sindical - informação prestada pelo Sindicato"},
    {u"410", u"Trabalhador cedido - informação prestada pelo Cessionário"},
    {u"701",
     u"Contribuinte individual - Autônomo em geral, exceto se enquadrado em uma das demais categorias de "
     u"contribuinte individual"},
    {u"711", u"Contribuinte individual - Transportador autônomo de passageiros"},
    {u"712", u"Contribuinte individual - Transportador autônomo de carga"},
    {u"721", u"Contribuinte individual - Diretor não empregado, com FGTS"},
    {u"722", u"Contribuinte individual - Diretor não empregado, sem FGTS"},
    {u"723",
     u"Contribuinte individual - empresários, sócios e membro de conselho de administração ou fiscal"},
    {u"731",
     u"Contribuinte individual - Cooperado que presta serviços por intermédio de Cooperativa de Trabalho"},
    {u"734",
     u"Contribuinte individual - Transportador Cooperado que presta serviços por intermédio de cooperativa "
     u"de trabalho"},
    {u"738", u"Contribuinte individual - Cooperado filiado a Cooperativa de Produção"},
    {u"741", u"Contribuinte individual - Microempreendedor Individual"},
    {u"751",
     u"Contribuinte individual - magistrado classista temporário da Justiça do Trabalho ou da Justiça "
     u"Eleitoral que seja aposentado de qualquer regime previdenciário"},
    {u"761",
     u"Contribuinte individual - Associado eleito para direção de Cooperativa, associação ou entidade de "
     u"classe de qualquer natureza ou finalidade"},
    {u"771",
     u"Contribuinte individual - Membro de conselho tutelar, nos termos da Lei nº 8.069, de 13 de julho de "
     u"1990"},
    {u"781",
     u"Ministro de confissão religiosa ou membro de vida consagrada, de congregação ou de ordem religiosa"},
    {u"901", u"Estagiário"},
    {u"902", u"Médico Residente"},
    {u"903", u"Bolsista, nos termos da lei 8958/1994"},
    {u"904",
     u"Participante de curso de formação, como etapa de concurso público, sem vínculo de "
     u"emprego/estatutário"},
    {u"905", u"Atleta não profissional em formação que receba bolsa"},
};

QString texto(const Args& a, size_t i) {
  return i < a.size() ? a[i].toString() : QString();
}

QString primeiro(const QString& s) {
  return s.isEmpty() ? QStringLiteral(" ") : s.left(1);
}

QString formatarEndereco(const Args& a) {
  const QString logradouro = texto(a, 0), numero = texto(a, 1), bairro = texto(a, 2), cep = texto(a, 3),
                cidade = texto(a, 4), estado = texto(a, 5);
  QString r = logradouro;
  r += numero.trimmed().isEmpty() ? QStringLiteral(", S/N") : QStringLiteral(", N° ") + numero;
  if (!bairro.trimmed().isEmpty()) r += QStringLiteral(", ") + bairro;
  if (!cep.trimmed().isEmpty())
    r += QStringLiteral(", CEP: ") + rtl::FormatMaskText(u"00\\.000\\-000;0;_", cep);
  if (!cidade.trimmed().isEmpty()) r += QStringLiteral(", ") + cidade;
  if (!estado.trimmed().isEmpty()) r += QStringLiteral("-") + estado;
  return r;
}

QString formatarInscricao(const QString& tipo, const QString& numero) {
  const QString t = primeiro(tipo);
  if (t == u"1")
    return QStringLiteral("CNPJ: ") + rtl::FormatMaskText(u"00\\.000\\.000\\/0000\\-00;0;_", numero);
  if (t == u"2") return QStringLiteral("CEI: ") + rtl::FormatMaskText(u"00000000000\\-0;0;_", numero);
  if (t == u"3") return QStringLiteral("CPF: ") + rtl::FormatMaskText(u"000\\.000\\.000\\-00;0;_", numero);
  if (t == u"4")
    return QStringLiteral("CAEPF: ") + rtl::FormatMaskText(u"000\\.000\\.000\\/000\\-00;0;_", numero);
  return numero;
}

QString formatarTelefone(const QString& fone, const QString& ddd) {
  QString r = ddd.isEmpty() ? QString() : QStringLiteral("(") + ddd + QStringLiteral(") ");
  return r + rtl::FormatMaskText(fone.size() == 9 ? u"99999\\-9999;0;_" : u"9999\\-9999;0;_", fone);
}

QString descTipoColaborador(const QString& tipo) {
  static const QHash<QString, QString> nomes{{"A", "Autônomo"},   {"C", "Candidato"},   {"D", "Diretor"},
                                             {"E", "Estagiário"}, {"F", "Funcionário"}, {"P", "Pensionista"},
                                             {"R", "Terceiro"},   {"S", "Servidor"},    {"T", "Aposentado"}};
  return nomes.value(tipo.left(1));
}

QString getMesExtenso(const QString& mes) {
  static const QStringList nomes{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                 "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  for (int i = 0; i < 12; ++i)
    if (mes == QString::number(i + 1)) return nomes[i];
  return mes;
}

QString mesExtenso(int mes) {
  if (mes < 1 || mes > 12) return {};
  QString s = rtl::FormatSettings().LongMonthNames[size_t(mes - 1)];
  if (!s.isEmpty()) s[0] = s[0].toUpper();
  return s;
}

QString getSplitStringIndex(const QString& conteudo, int posicao, const QString& delimitador) {
  const QString d = delimitador.trimmed().isEmpty() ? QStringLiteral(";") : delimitador;
  if (conteudo.trimmed().isEmpty() || posicao < 0) return {};
  QStringList partes{QString()};
  for (const QChar ch : conteudo) {
    if (d.contains(ch))
      partes << QString();
    else
      partes.back() += ch;
  }
  return posicao < partes.size() ? partes[posicao] : QString();
}

QString getDescCategoriaESocial(const QString& codigo) {
  for (const TCodigo& c : kCategoriasESocial)
    if (codigo == QStringView(c.codigo)) return QString::fromUtf16(c.descricao);
  return {};
}

QString getDescDeficiencias(const QString& valor) {
  const QString v = valor.trimmed().toUpper();
  static const std::pair<QChar, const char*> letras[] = {{u'F', "Física"},   {u'V', "Visual"},
                                                         {u'A', "Auditiva"}, {u'I', "Intelectual"},
                                                         {u'M', "Mental"},   {u'R', "Reabilitado"}};
  QStringList r;
  for (const auto& [letra, nome] : letras)
    if (v.contains(letra)) r << QString::fromUtf8(nome);
  return r.join(u',');
}

QString getDescReferenciaEvento(const QString& valor) {
  static const QHash<QString, QString> nomes{
      {"V", "Valor"}, {"H", "Hora"}, {"D", "Dia"}, {"P", "Percentual"}, {"T", "Tarefa"}};
  return nomes.value(valor.trimmed().toUpper());
}

QString getIrregularidades(int flags) {
  static const std::pair<int, const char*> textos[] = {{1, "Sem marcação de entrada"},
                                                       {2, "Sem marcação de saída"},
                                                       {3, "Intervalo irregular"},
                                                       {4, "Batimento irregular"},
                                                       {5, "Entrada em atraso"},
                                                       {6, "Saída antecipada"},
                                                       {7, "Hora extra irregular"},
                                                       {8, "Falta"},
                                                       {10, "Atraso"},
                                                       {9, "Hora extra"},
                                                       {22, "Interjornada irregular"},
                                                       {24, "Diferença dia pago"},
                                                       {11, "Não processado"}};
  QStringList r;
  for (const auto& [bit, t] : textos)
    if (flags & (1 << bit)) r << QString::fromUtf8(t);
  return r.join(u'\r');
}

QString tipoLogradouro(const QString& codigo) {
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select descricao from tipo_logradouro where codigo = :codigo"),
      {{QStringLiteral("codigo"), codigo}});
  return r.rows.empty() ? QString() : r.rows.front()[0].toString();
}

QString getDataAdmissaoColaborador(int idPessoa, const QString& matricula) {
  const QString branco(10, u' ');
  db::ResultSet r;
  if (idPessoa > 0)
    r = core::getConnection().Query(QStringLiteral("select dataadmissao from pessoas where id = :id"),
                                    {{QStringLiteral("id"), idPessoa}});
  else if (!matricula.isEmpty())
    r = core::getConnection().Query(QStringLiteral("select dataadmissao from pessoas where codigo = :codigo"),
                                    {{QStringLiteral("codigo"), matricula}});
  else
    return branco;
  if (r.rows.empty() || r.rows.front()[0].isNull()) return branco;
  return rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), r.rows.front()[0].toDateTime());
}

QString usuarioLogado() {
  const core::IUsuarioLogado* u = core::contextoAtual().usuario;
  return u ? u->login() : QString();
}

QString baseKelpo() {
  const db::ResultSet r = core::getConnection().Query(QStringLiteral("select current_schema()"));
  return core::getDescTipoBanco() + QStringLiteral(" (") +
         (r.rows.empty() ? QString() : r.rows.front()[0].toString()) + QStringLiteral(")");
}

void registrar(const char* nome, const char* assinatura, int argumentos,
               std::function<Variant(const Args&)> chamada) {
  report::ScriptFunctions::add({QString::fromUtf8(nome), QString::fromUtf8(assinatura),
                                QStringLiteral("Funções Kelpo"), argumentos, std::move(chamada)});
}

}  // namespace

QString formatMaskClean(const QString& mask, const QString& value) {
  return core::RetornaMascaraFormatada(mask, value);
}

void registrarFuncoesRelatorio() {
  registrar("FormatarDepartamento", "function FormatarDepartamento(const codigo: String): String;", 1,
            [](const Args& a) { return Variant(core::RetornaDepartamentoFormatado(texto(a, 0))); });
  const auto hierarquia = [](const Args& a) {
    return Variant(core::RetornaHierarquiaFormatada(texto(a, 0)));
  };
  registrar("FormatarHierarquia", "function FormatarHierarquia(const codigo: String): String;", 1,
            hierarquia);
  registrar("FormatarEquipe", "function FormatarHierarquia(const codigo: String): String;", 1, hierarquia);
  registrar(
      "FormatarEndereco",
      "function FormatarEndereco(const logradouro: String; const numero: String; const bairro: String; const "
      "cep: String; const cidade: String; const estado: String): String;",
      6, [](const Args& a) { return Variant(formatarEndereco(a)); });
  registrar("FormatarInscricao",
            "function FormatarInscricao(const tipoInscricao: String; const numInscricao: String): String;", 2,
            [](const Args& a) { return Variant(formatarInscricao(texto(a, 0), texto(a, 1))); });
  registrar("formatarTelefone", "function formatarTelefone( fone : String; ddd : String ) : String;", 2,
            [](const Args& a) { return Variant(formatarTelefone(texto(a, 0), texto(a, 1))); });
  registrar("DescTipoColaborador", "function DescTipoColaborador(const tipoColaborador: String): String;", 1,
            [](const Args& a) { return Variant(descTipoColaborador(texto(a, 0))); });
  registrar("BaseKelpo", "function BaseKelpo: String;", 0, [](const Args&) { return Variant(baseKelpo()); });
  registrar("VersaoKelpo", "function VersaoKelpo: String;", 0,
            [](const Args&) { return Variant(core::versionkelpo::TVersion().getVersaoAplicacao()); });
  registrar("GetMesExtenso", "function GetMesExtenso( const mes: String ): String;", 1,
            [](const Args& a) { return Variant(getMesExtenso(texto(a, 0))); });
  registrar("MesExtenso", "function MesExtenso( AMes: Integer ): String;", 1,
            [](const Args& a) { return Variant(mesExtenso(int(a.at(0).toInt64()))); });
  registrar(
      "GetSplitStringIndex",
      "function GetSplitStringIndex( conteudo: String; posicao: Integer; delimitador: String ): String;", 3,
      [](const Args& a) {
        return Variant(getSplitStringIndex(texto(a, 0), int(a.at(1).toInt64()), texto(a, 2)));
      });
  const auto categoria = [](const Args& a) { return Variant(getDescCategoriaESocial(texto(a, 0))); };
  registrar("GetDescCategoriaESocial",
            "function GetDescCategoriaESocial( pCategoriaESocial: String ): String;", 1, categoria);
  registrar("isEmPeriodoCalamidade", "function isEmPeriodoCalamidade( data: TDateTime ): boolean;", 1,
            [](const Args& a) { return Variant(folha::isEmPeriodoCalamidade(a.at(0).toDateTime())); });
  registrar(
      "minutesToTimeString",
      "function minuteToTimeString( horas : Currency; brancoSeZero : Boolean ) : String;", 2,
      [](const Args& a) { return Variant(ponto::minutesToStrTime(a.at(0).toCurrency(), a.at(1).toBool())); });
  registrar("TipoLogradouro", "function tipoLogradouro( codigo: String ): String;", 1,
            [](const Args& a) { return Variant(tipoLogradouro(texto(a, 0))); });
  registrar("GetDescDeficiencias", "function GetDescDeficiencias( value: String ): String;", 1,
            [](const Args& a) { return Variant(getDescDeficiencias(texto(a, 0))); });
  registrar("GetDescReferenciaEvento", "function GetDescReferenciaEvento( value: String ): String;", 1,
            [](const Args& a) { return Variant(getDescReferenciaEvento(texto(a, 0))); });
  registrar("GetIrregularidades", "function GetIrregularidades( pIrregularidade: Integer ): String;", 1,
            [](const Args& a) { return Variant(getIrregularidades(int(a.at(0).toInt64()))); });
  registrar("GetDescCategoriaESocial",
            "function GetDescCategoriaESocial( pCategoriaESocial: String ): String;", 1, categoria);
  registrar("FormatarValor", "function FormatarValor(const valor: String; const mascara: String): String;", 2,
            [](const Args& a) { return Variant(rtl::FormatMaskText(texto(a, 1), texto(a, 0))); });
  registrar("GetUsuarioLogado", "function GetUsuarioLogado: String;", 0,
            [](const Args&) { return Variant(usuarioLogado()); });
  registrar(
      "GetDataAdmissaoColaborador",
      "function GetDataAdmissaoColaborador( idPessoa: Integer; matricula: String ): String;", 2,
      [](const Args& a) { return Variant(getDataAdmissaoColaborador(int(a.at(0).toInt64()), texto(a, 1))); });
}

}  // namespace kelpo::ui::reports
