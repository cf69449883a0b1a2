// The utility package: descriptions of the program's codes for queries and
// web answers, dates and competences, the days of linked leaves and the
// detail lines of the audit log.
#include "core/schema/packages/PackageCollection.h"
#include "core/schema/packages/RotinaPacote.h"

#include <QStringList>
#include <span>

namespace kelpo::core {

namespace {

struct TCodigo {
  const char16_t* codigo;
  const char16_t* descricao;
};

constexpr TCodigo kEstadoCivil[] = {
    {u"1", u"Solteiro"}, {u"2", u"Casado"}, {u"3", u"Desquitado"}, {u"4", u"Divorciado"}, {u"5", u"Viúvo"},
};

constexpr TCodigo kTipoAdmissao[] = {
    {u"1", u"Admissão"},
    {u"2", u"Transferência de empresa do mesmo grupo econômico"},
    {u"3", u"Transferência de empresa consorciada ou de consórcio"},
    {u"4", u"Transferência por motivo de sucessão, incorporação, cisão ou fusão"},
    {u"5", u"Transferência do empregado doméstico para outro representante da mesma unidade familiar"},
};

constexpr TCodigo kTipoPessoa[] = {
    {u"F", u"Funcionário"}, {u"E", u"Estagiário"},  {u"D", u"Diretor"},
    {u"A", u"Autônomo"},    {u"C", u"Candidato"},   {u"S", u"Estatutário"},
    {u"T", u"Aposentado"},  {u"P", u"Pensionista"}, {u"R", u"Terceiro"},
};

constexpr TCodigo kTipoContrato[] = {
    {u"A", u"Aprendizagem"},
    {u"N", u"Contrato livre"},
    {u"G", u"Estágio"},
    {u"E", u"Experiência"},
    {u"O", u"Obra, serviço, etc"},
    {u"D", u"Prazo determinado"},
    {u"S", u"Safra"},
    {u"P", u"Tempo parcial"},
    {u"T", u"Temporário"},
    {u"I", u"Trab. Intermitente"},
};

constexpr TCodigo kOcorrencia[] = {
    {u"01", u"Não exposto a agente nocivo (um vínculo empregatício)"},
    {u"02", u"Exposto a agente nocivo (aposentadoria especial, 15 anos, um vínculo)"},
    {u"03", u"Exposto a agente nocivo (aposentadoria especial, 20 anos, um vínculo)"},
    {u"04", u"Exposto a agente nocivo (aposentadoria especial, 25 anos, um vínculo)"},
    {u"05", u"Não exposto a agente nocivo (mais de um vínculo empregatício)"},
    {u"06", u"Exposto a agente nocivo (aposentadoria especial, 15 anos, mais de um vínculo)"},
    {u"07", u"Exposto a agente nocivo (aposentadoria especial, 20 anos, mais de um vínculo)"},
    {u"08", u"Exposto a agente nocivo (aposentadoria especial, 25 anos, mais de um vínculo)"},
};

constexpr TCodigo kTipoVinculo[] = {
    {u"10", u"Trabalhador urbano vinculado a pessoa jurídica"},
    {u"15", u"Trabalhador urbano vinculado a pessoa física"},
    {u"20", u"Trabalhador rural vinculado a pessoa jurídica"},
    {u"25", u"Trabalhador rural vinculado a pessoa física"},
    {u"30",
     u"Servidor regido pelo Regime Jurídico Único (federal, estadual e municipal) e militar, vinculado a "
     u"Regime "
     u"Próprio de Previdência"},
    {u"31", u"Servidor regido regime jurídico único e militar previdência social"},
    {u"35", u"Servidor público não-efetivo (demíssivel não regido pela CLT)"},
    {u"40", u"Trabalhador avulso devido FGTS, lei 5.480 10/08/68"},
    {u"50", u"Trabalhador temporário, lei 6.019 de 03/01/74"},
    {u"55", u"Aprendiz contratado nos termos do artigo 428 da CLT"},
    {u"60", u"Trabalhador urbano vinculado a pessoa jurídica prazo determinado/obra"},
    {u"65", u"Trabalhador urbano vinculado a pessoa física prazo determinado/obra"},
    {u"70", u"Trabalhador rural vinculado a pessoa jurídica prazo determinado/obra"},
    {u"75", u"Trabalhador rural vinculado a pessoa física prazo determinado/obra"},
    {u"90", u"Contrato de trabalho por prazo determinado, lei 9.601"},
    {u"95", u"Contrato de trabalho por prazo determinado, lei 8.745"},
    {u"96", u"Contrato de trabalho por prazo determinado, regido por lei estadual"},
    {u"97", u"Contrato de trabalho por prazo determinado, regido por lei municipal"},
};

constexpr TCodigo kCategoria[] = {
    {u"101",
     u"Empregado - Geral, inclusive o empregado público da administração direta ou indireta contratado pela "
     u"CLT."},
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

QString literal(const char16_t* texto) {
  return '\'' + QString::fromUtf16(texto).replace('\'', QStringLiteral("''")) + '\'';
}

// "return case trim(codigo) when ... end;" over a code table.
QString casoCodigos(std::span<const TCodigo> tabela, const QString& senao, const QString& parametro) {
  QStringList linhas{QStringLiteral("return case trim(%1)").arg(parametro)};
  for (const TCodigo& c : tabela)
    linhas << QStringLiteral("  when %1 then %2").arg(literal(c.codigo), literal(c.descricao));
  linhas << QStringLiteral("  else %1 end;").arg(senao);
  return linhas.join('\n');
}

const char16_t* const kTabela = uR"({{caso}})";

const pacotes::TRotina kNomeProcesso{
    "getNomeProcesso", u"codProcesso varchar, tipoFolha varchar, complemento varchar, calcAdt13 varchar",
    u"varchar", u"v_cod varchar;\nv_adt varchar;\nv_nome varchar;",
    uR"(v_cod := case when length(codProcesso) > 3 then left(codProcesso, 3) else trim(codProcesso) end;
v_adt := case when trim(calcAdt13) = '1' and v_cod = 'fol' then ' + Adt. 13° Sal.' end;
v_nome := case
  when v_cod = 'adt' then 'Adiantamento'
  when v_cod = 'sem' or (v_cod = 'fol' and tipoFolha = 'S') then concat('Folha semanal', v_adt)
  when v_cod = 'qui' or (v_cod = 'fol' and tipoFolha = 'Q') then concat('Folha quinzenal', v_adt)
  when v_cod = 'fol' then concat('Folha mensal', v_adt)
  when v_cod = 'a13' then 'Adiant. de 13° Salário'
  when v_cod = 'f13' then '13° Salário'
  when v_cod = 'cfo' then 'Folha complementar'
  when v_cod = 'c13' then 'Complemento 13° Salário'
end;
if nullif(trim(complemento), '') is not null then
  v_nome := concat(v_nome, ' (', trim(complemento), ')');
end if;
if length(v_nome) > 50 then
  return null;
end if;
return v_nome;
exception when others then
  return null;)"};

const pacotes::TRotina kNomeMes{"getNomeMes", u"mes numeric", u"varchar", u"", uR"({{caso}})"};

const pacotes::TRotina kDataFmt{"getDataFmt", u"valor oracle.date", u"varchar", u"",
                                uR"(return to_char(valor, 'YYYY-MM-DD');)"};

const pacotes::TRotina kDescCompetencia{
    "getDescCompetencia", u"mes numeric, ano numeric", u"varchar", u"",
    uR"(return concat(pck_kelpo_util.getnomemes(mes), '/', trim_scale(ano)::text);)"};

const pacotes::TRotina kDiasAfast{
    "getDiasAfastMesmoMotivo",
    u"pIdPessoa numeric, nIdMov numeric, pDataAfastamento oracle.date, pDirecao char", u"numeric", u"",
    uR"(if nIdMov is null then
  return 0;
end if;
if pDirecao not in ('F', 'T') then
  raise exception '-20001: Direção inválida';
end if;
-- In whole days, as the leaves are dated.
return (select sum(coalesce(m.datafinal::date,
                            greatest(m.datainicial::date + coalesce(t.diasremuneracao, 0)::integer, current_date))
                   - m.datainicial::date + 1)
          from pessoas_movimentacoes m
          left join tabela_movimentacoes t on t.codigo = m.codmovimentacao
         where m.idpessoa = pIdPessoa and coalesce(m.idmovimentacaoorigem, m.id) = nIdMov
           and ((pDirecao = 'T' and m.datafinal < pDataAfastamento)
                or (pDirecao = 'F' and m.datainicial > pDataAfastamento)));)"};

const char16_t* const kLgu =
    uR"(if l_old is distinct from l_new then
  insert into log_detalhes (idlog, campo, valornovo, valorantigo)
  values (l_id, l_campo, left(l_new::text, 255), left(l_old::text, 255));
end if;)";

const char16_t* const kLgd =
    uR"(if l_old is not null then
  insert into log_detalhes (idlog, campo, valorantigo) values (l_id, l_campo, left(l_old::text, 255));
end if;)";

// Delphi's day zero: times of day and durations are kept on it.
const pacotes::TRotina kDiaZero{"diaZero", u"", u"timestamp", u"",
                                uR"(return make_timestamp(1899, 12, 30, 0, 0, 0);)"};

}  // namespace

std::unique_ptr<TPackage> TPackageCollection::getPackageUtil() {
  using pacotes::adicionar;
  auto p = std::make_unique<TPackage>(QStringLiteral("util"));
  adicionar(*p, kNomeProcesso);
  QStringList meses{QStringLiteral("return case mes")};
  const char16_t* const nomes[] = {u"Janeiro",  u"Fevereiro", u"Março",    u"Abril",
                                   u"Maio",     u"Junho",     u"Julho",    u"Agosto",
                                   u"Setembro", u"Outubro",   u"Novembro", u"Dezembro"};
  for (int i = 0; i < 12; ++i) meses << QStringLiteral("  when %1 then %2").arg(i + 1).arg(literal(nomes[i]));
  meses << QStringLiteral("  else to_char(coalesce(mes, 0), 'fm00') end;");
  adicionar(*p, kNomeMes, {{QStringLiteral("caso"), meses.join('\n')}});
  adicionar(*p, kDataFmt);
  const QString codigo = QStringLiteral("codigo");
  const struct {
    const char* nome;
    const char16_t* parametros;
    std::span<const TCodigo> tabela;
    QString senao;
  } tabelas[] = {
      {"getEstadoCivil", u"codigo varchar", kEstadoCivil, QStringLiteral("null")},
      {"getCategoria", u"codigo varchar", kCategoria, QStringLiteral("null")},
      {"getTipoAdmissao", u"codigo varchar", kTipoAdmissao, QStringLiteral("null")},
      {"getOcorrencia", u"codigo varchar", kOcorrencia,
       literal(u"Trabalhador nunca esteve exposto a agente nocivo")},
      {"getTipoPessoa", u"codigo varchar", kTipoPessoa, QStringLiteral("null")},
      {"getTipoVinculo", u"codigo varchar", kTipoVinculo, QStringLiteral("null")},
      {"getTipoContrato", u"tipo varchar", kTipoContrato, QStringLiteral("null")},
  };
  for (const auto& t : tabelas) {
    const QString parametro = QString::fromUtf16(t.parametros).section(' ', 0, 0);
    adicionar(*p, {t.nome, t.parametros, u"varchar", u"", kTabela},
              {{QStringLiteral("caso"), casoCodigos(t.tabela, t.senao, parametro)}});
  }
  adicionar(*p, kDescCompetencia);
  adicionar(*p, kDiasAfast);
  const char16_t* const tipos[] = {u"varchar", u"numeric", u"oracle.date", u"timestamp", u"text"};
  for (const char16_t* tipo : tipos) {
    const std::u16string pu = QStringLiteral("l_id numeric, l_campo varchar, l_old %1, l_new %1")
                                  .arg(QString::fromUtf16(tipo))
                                  .toStdU16String();
    adicionar(*p, {"lgu", pu.c_str(), u"void", u"", kLgu});
  }
  for (const char16_t* tipo : tipos) {
    const std::u16string pd = QStringLiteral("l_id numeric, l_campo varchar, l_old %1")
                                  .arg(QString::fromUtf16(tipo))
                                  .toStdU16String();
    adicionar(*p, {"lgd", pd.c_str(), u"void", u"", kLgd});
  }
  adicionar(*p, kDiaZero);
  return p;
}

}  // namespace kelpo::core
