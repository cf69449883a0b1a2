// Fixed code tables of put_eSocial: rows in the order the lists show them.
#include "ui/lists/put_eSocial.h"

#include "core/base/uFuncoesExtras.h"
#include "ui/lists/ListaCodigos.h"

namespace kelpo::ui {

namespace {

constexpr LinhaCodigo k_put_eSocial_sexo[] = {
    {"M", "Masculino"},
    {"F", "Feminino"},
};
constexpr LinhaCodigo k_put_eSocial_raca_cor[] = {
    {"1", "Branca"},  {"2", "Preta"},    {"3", "Parda"},
    {"4", "Amarela"}, {"5", "Indígena"}, {"6", "Não informado"},
};
constexpr LinhaCodigo k_put_eSocial_estado_civil[] = {
    {"1", "Solteiro"}, {"2", "Casado"}, {"3", "Divorciado"}, {"4", "Separado"}, {"5", "Viúvo"},
};
constexpr LinhaCodigo k_put_eSocial_grau_instrucao[] = {
    {"01", "Analfabeto, inclusive o que, embora tenha recebido instrução, não se alfabetizou"},
    {"02",
     "Até o 5º ano incompleto do Ensino Fundamental (antiga 4ª série) ou que se tenha alfabetizado sem ter "
     "frequentado escola regular"},
    {"03", "5º ano completo do Ensino Fundamental"},
    {"04", "Do 6º ao 9º ano do Ensino Fundamental incompleto (antiga 5ª a 8ª série)"},
    {"05", "Ensino Fundamental Completo"},
    {"06", "Ensino Médio incompleto"},
    {"07", "Ensino Médio completo"},
    {"08", "Educação Superior incompleta"},
    {"09", "Educação Superior completa"},
    {"10", "Pós-Graduação completa"},
    {"11", "Mestrado completo"},
    {"12", "Doutorado completo"},
};
constexpr LinhaCodigo k_put_eSocial_UF[] = {
    {"AC", "Acre"},        {"AL", "Alagoas"},   {"AM", "Amazonas"},          {"AP", "Amapá"},
    {"BA", "Bahia"},       {"CE", "Ceará"},     {"DF", "Distrito Federal"},  {"ES", "Espírito Santo"},
    {"GO", "Goiás"},       {"MA", "Maranhão"},  {"MG", "Minas Gerais"},      {"MS", "Mato Grosso do Sul"},
    {"MT", "Mato Grosso"}, {"PA", "Pará"},      {"PB", "Paraíba"},           {"PE", "Pernambuco"},
    {"PI", "Piauí"},       {"PR", "Paraná"},    {"RJ", "Rio de Janeiro"},    {"RN", "Rio Grande do Norte"},
    {"RO", "Rondônia"},    {"RR", "Roraima"},   {"RS", "Rio Grande do Sul"}, {"SC", "Santa Catarina"},
    {"SE", "Sergipe"},     {"SP", "São Paulo"}, {"TO", "Tocantins"},
};
constexpr LinhaCodigo k_put_eSocial_categoria_cnh[] = {
    {"A", "A"},   {"B", "B"},   {"C", "C"},   {"D", "D"},   {"E", "E"},
    {"AB", "AB"}, {"AC", "AC"}, {"AD", "AD"}, {"AE", "AE"},
};
constexpr LinhaCodigo k_put_eSocial_classif_trab_estrangeiro[] = {
    {"1", "Visto permanente"},
    {"2", "Visto temporário"},
    {"3", "Asilado"},
    {"4", "Refugiado"},
    {"5", "Solicitante de Refúgio"},
    {"6", "Residente fora do Brasil"},
    {"7", "Deficiente físico e com mais de 51 anos"},
    {"8", "Com residência provisória e anistiado, em situação irregular"},
    {"9", "Permanência no Brasil em razão de filhos ou cônjuge brasileiros"},
    {"10", "Beneficiado pelo acordo entre países do Mercosul"},
    {"11",
     "Dependente de agente diplomático e/ou consular de países que mantém convênio de reciprocidade para o "
     "exercício de atividade remunerada no Brasil"},
    {"12",
     "Beneficiado pelo Tratado de Amizade, Cooperação e Consulta entre a República Federativa do Brasil e a "
     "República Portuguesa"},
};
constexpr LinhaCodigo k_put_eSocial_Tipo_Dependente[] = {
    {"01", "Cônjuge"},
    {"02",
     "Companheiro(a) com o(a) qual tenha filho ou viva há mais de 5 (cinco) anos ou possua declaração de "
     "união estável"},
    {"03", "Filho(a) ou enteado(a)"},
    {"04", "Filho(a) ou enteado(a), universitário(a) ou cursando escola técnica de 2º grau"},
    {"06", "Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, do(a) qual detenha a guarda judicial"},
    {"07",
     "Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, universitário(a) ou cursando escola técnica de 2° "
     "grau, do(a) qual detenha a guarda judicial"},
    {"09", "Pais, avós e bisavós"},
    {"10", "Menor pobre do qual detenha a guarda judicial"},
    {"11", "A pessoa absolutamente incapaz, da qual seja tutor ou curador"},
    {"12", "Ex-cônjuge"},
    {"99", "Agregado/Outros"},
};
constexpr LinhaCodigo k_put_eSocial_sim_nao[] = {
    {"S", "Sim"},
    {"N", "Não"},
};
constexpr LinhaCodigo k_put_eSocial_sim_nao_numerico[] = {
    {"0", "Sim"},
    {"1", "Não"},
};
constexpr LinhaCodigo k_put_eSocial_fixo_1[] = {
    {"1", "1"},
};
constexpr LinhaCodigo k_put_eSocial_fixo_2[] = {
    {"2", "2"},
};
constexpr LinhaCodigo k_put_eSocial_aliquota_rat[] = {
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
};
constexpr LinhaCodigo k_put_eSocial_retificação[] = {
    {"1", "1"},
    {"2", "2"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_arquivo[] = {
    {"1", "Arquivo original"},
    {"2", "Arquivo de retificação"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_ambiente[] = {
    {"1", "Produção"},
    {"2", "Produção restrita"},
};
constexpr LinhaCodigo k_put_eSocial_processo_emissao[] = {
    {"1", "Aplicativo do empregador"},
    {"2", "Aplicativo governamental"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_documento[] = {
    {"1", "CNPJ"},
    {"2", "CPF"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_inscricao_lotacao[] = {
    {"1", "1"},
    {"2", "2"},
    {"4", "4"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_inscricao_estabelecimento[] = {
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"4", "4"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_inscricao_estabelecimento_R[] = {
    {"1", "1"},
    {"2", "2"},
};
constexpr LinhaCodigo k_put_eSocial_TipoLotacao[] = {
    {"01",
     "Classificação da atividade econômica exercida pela PJ para fins de atribuição de código FPAS, "
     "inclusive obras de construção civil própria."},
    {"02", "Obra de Construção Civil - Empreitada Parcial ou Sub-empreitada."},
    {"03",
     "Pessoa Física Tomadora de Serviços prestados mediante cessão de mão de obra, exceto contratante de "
     "cooperativa."},
    {"04",
     "PJ Tomadora de Serviços prestados mediante cessão de mão de obra, exceto contratante de cooperativa, "
     "nos termos da lei 8.212/1991."},
    {"05",
     "PJ Tomadora de Serviços prestados por cooperados por intermédio de cooperativa de trabalho, exceto "
     "aqueles prestados a entidade beneficente/isenta."},
    {"06",
     "Entidade beneficente/isenta Tomadora de Serviços prestados por cooperados por intermédio de "
     "cooperativa de trabalho."},
    {"07",
     "Pessoa Física tomadora de Serviços prestados por Cooperados por intermédio de Cooperativa de "
     "Trabalho."},
    {"08", "Operador Portuário tomador de serviços de trabalhadores avulsos."},
    {"09", "Contratante de trabalhadores avulsos não portuários por intermédio de Sindicato."},
    {"10", "Embarcação inscrita no Registro Especial Brasileiro - REB."},
    {"21", "Classificação da atividade econômica ou obra própria de construção civil da Pessoa Física."},
    {"24", "Empregador Doméstico."},
    {"90",
     "Atividades desenvolvidas no exterior por trabalhador vinculado ao Regime Geral de Previdência Social "
     "(expatriados)."},
    {"91",
     "Atividades desenvolvidas por trabalhador estrangeiro vinculado a Regime de Previdência Social "
     "Estrangeiro."},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_cooperativa[] = {
    {"0", "Não é cooperativa"},
    {"1", "Cooperativa de Trabalho"},
    {"2", "Cooperativa de Produção"},
    {"3", "Outras Cooperativas"},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_construtora[] = {
    {"0", "Não é Construtora"},
    {"1", "Empresa Construtora"},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_desoneracao_folha[] = {
    {"0", "Não aplicável"},
    {"1", "Empresa enquadrada nos critérios da legislação vigente"},
    {"2", "Município enquadrado nos critérios da legislação vigente"},
};
constexpr LinhaCodigo k_put_eSocial_indica_registro_eletronico[] = {
    {"0", "Não optou pelo registro eletrônico de empregados"},
    {"1", "Optou pelo registro eletrônico de empregados"},
};
constexpr LinhaCodigo k_put_eSocial_entidade_educativa[] = {
    {"N", "Não é entidade educativa sem fins lucrativos"},
    {"S", "É entidade educativa sem fins lucrativos"},
};
constexpr LinhaCodigo k_put_eSocial_empresa_trabalho_temporario[] = {
    {"N", "Não é Empresa de Trabalho Temporário"},
    {"S", "Empresa de Trabalho Temporário"},
};
constexpr LinhaCodigo k_put_eSocial_subteto[] = {
    {"1", "Executivo"},
    {"2", "Judiciário"},
    {"3", "Legislativo"},
    {"9", "Todos os poderes"},
};
constexpr LinhaCodigo k_put_eSocial_indicacao_pj[] = {
    {"0", "Situação Normal"}, {"1", "Extinção"}, {"2", "Fusão"}, {"3", "Cisão"}, {"4", "Incorporação"},
};
constexpr LinhaCodigo k_put_eSocial_indicacao_pf[] = {
    {"0", "Situação Normal"},
    {"1", "Encerramento de espólio"},
    {"2", "Saída do país em caráter permanente"},
};
constexpr LinhaCodigo k_PutAdesaoEmpregador[] = {
    {"0", "Não adesão"},         {"1", "Adesão ao 1º grupo"}, {"2", "Adesão ao 2º grupo"},
    {"3", "Adesão ao 3º grupo"}, {"4", "Adesão ao 4º grupo"},
};
constexpr LinhaCodigo k_put_indEscrituracao[] = {
    {"0", "Não obrigada à ECD"},
    {"1", "Obrigada à ECD"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_CAEPF[] = {
    {"", ""},
    {"1", "Contribuinte Individual"},
    {"2", "Produtor Rural"},
    {"3", "Segurado Especial"},
};
constexpr LinhaCodigo k_put_eSocial_SubstPatrObra[] = {
    {"", ""},
    {"1", "Contribuição Patronal Substituída"},
    {"2", "Contribuição Patronal Não Substituída"},
};
constexpr LinhaCodigo k_put_eSocial_registro_ponto[] = {
    {"", ""},
    {"0", "Não utiliza"},
    {"1", "Manual"},
    {"2", "Mecânico"},
    {"3", "Eletrônico (portaria MTE 1.510/2009)"},
    {"4", "Não eletrônico alternativo (art. 1° da Portaria MTE 373/2011)"},
    {"5", "Eletrônico alternativo ( art. 2° da Portaria MTE 373/2011)"},
    {"6", "Eletrônico Outros"},
};
constexpr LinhaCodigo k_Put_eSocial_contratacao_aprendiz[] = {
    {"", ""},
    {"0", "Dispensado de acordo com a lei"},
    {"1", "Dispensado, mesmo que parcialmente, em virtude de processo judicial"},
    {"2", "Obrigado"},
};
constexpr LinhaCodigo k_Put_eSocial_PCD[] = {
    {"", ""},
    {"0", "Dispensado de acordo com a lei"},
    {"1", "Dispensado, mesmo que parcialmente, em virtude de processo judicial"},
    {"2",
     "Com exigibilidade suspensa, mesmo que parcialmente em virtude de Termo de Compromisso firmado com o "
     "MTE"},
    {"9", "Obrigado"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_plano_segregacao[] = {
    {"0", "Sem segregação da massa"},
    {"1", "Fundo em capitalização"},
    {"2", "Fundo em repartição"},
    {"3", "Mantido pelo Tesouro"},
};
constexpr LinhaCodigo k_put_eSocial_percentual_contribuicao_social[] = {
    {"1", "0,2000"}, {"2", "0,4000"}, {"3", "0,6000"}, {"4", "0,8000"}, {"5", "1,0000"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_rubrica[] = {
    {"1", "Vencimento, provento ou pensão"},
    {"2", "Desconto"},
    {"3", "Informativa"},
    {"4", "Informativa dedutora"},
};
constexpr LinhaCodigo k_put_eSocial_cod_incidencia_tributaria_Prev_Trib[] = {
    {"00", "Não é base de cálculo"},
    {"01", "Não é base de cálculo em função de acordos internacionais de previdência social"},
    {"11", "Mensal"},
    {"12", "13o Salário"},
    {"13", "Exclusiva do Empregador - Mensal"},
    {"14", "Exclusiva do Empregador - 13o Salário"},
    {"15", "Exclusiva do Segurado - Mensal"},
    {"16", "Exclusiva do Segurado - 13o Salário"},
    {"21", "Salário maternidade mensal pago pela empresa"},
    {"22", "Salário maternidade - 13o Salário, pago pela empresa"},
    {"23", "Auxilio doença mensal - Regime Próprio de Previdência Social"},
    {"24", "Auxilio doença 13o salário doença - Regime próprio de previdência social"},
    {"25", "Salário maternidade mensal pago pelo INSS"},
    {"26", "Salário maternidade - 13° salário, pago pelo INSS"},
    {"31", "Mensal"},
    {"32", "13o Salário"},
    {"34", "SEST"},
    {"35", "SENAT"},
    {"51", "Salário-família"},
    {"61", "Complemento de salário-mínimo - Regime próprio de previdência social"},
    {"91", "Mensal"},
    {"92", "13o Salário"},
    {"93", "Salário maternidade"},
    {"94", "Salário maternidade 13o salário"},
    {"95", "Exclusiva do Empregador - mensal"},
    {"96", "Exclusiva do Empregador - 13º salário"},
    {"97", "Exclusiva do Empregador - Salário maternidade"},
    {"98", "Exclusiva do Empregador - Salário maternidade 13º salário"},
};
constexpr LinhaCodigo k_put_eSocial_incidencia_rubrica_contr_sind_laborar[] = {
    {"00", "Não é base de cálculo"},
    {"11", "Base de cálculo"},
    {"31", "Valor da contribuição sindical laboral descontada"},
    {"91", "Incidência suspensa em decorrência de decisão judicial"},
};
constexpr LinhaCodigo k_put_eSocial_extensao_decisao_sentenca[] = {
    {"1", "Contribuição Previdenciária Patronal"},
    {"2", "Contribuição Previdenciária Patronal + Descontada dos Segurados"},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_judicial[] = {
    {"1", "Próprio contribuinte"},
    {"2", "Outra entidade, empresa ou empregado"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_processo[] = {
    {"1", "Administrativo"},
    {"2", "Judicial"},
};
constexpr LinhaCodigo k_Put_eSocial_tipo_processo_2[] = {
    {"", ""},
    {"1", "Administrativo"},
    {"2", "Judicial"},
    {"3", "Número de Benefício (NB) do INSS"},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_suspensao_exigibilidade[] = {
    {"01", "Liminar em Mandado de Segurança"},
    {"02", "Depósito Judicial do Montante Integral"},
    {"03", "Depósito Administrativo do Montante Integral"},
    {"04", "Antecipação de Tutela"},
    {"05", "Liminar em Medida Cautelar"},
    {"08", "Sentença em Mandado de Segurança Favorável ao Contribuinte"},
    {"09", "Sentença em Ação Ordinária Favorável ao Contribuinte e Confirmada pelo TRF"},
    {"10", "Acórdão do TRF Favorável ao Contribuinte"},
    {"11", "Acórdão do STJ em Recurso Especial Favorável ao Contribuinte"},
    {"12", "Acórdão do STF em Recurso Extraordinário Favorável ao Contribuinte"},
    {"13", "Sentença 1ª instância não transitada em julgado com efeito suspensivo"},
    {"14", "Contestação Administrativa FAP"},
    {"90", "Decisão Definitiva a favor do contribuinte"},
    {"92", "Sem suspensão da exigibilidade"},
};
constexpr LinhaCodigo k_put_eSocial_abrangenciaDecisao[] = {
    {"1", "IRRF"},
    {"2", "Contribuições sociais do trabalhador"},
    {"3", "FGTS"},
    {"4", "Contribuição sindical"},
};
constexpr LinhaCodigo k_put_eSocial_homologacao_tc[] = {
    {"0", "Não homologado"},
    {"1", "Homologado"},
    {"2", "Não requer homologação"},
};
constexpr LinhaCodigo k_put_eSocial_tipoReceitaProcessoIR[] = {
    {"593656", "IRRF - Decisão da Justiça do Trabalho"},
    {"056152", "IRRF - CCP/NINTER"},
    {"188951", "IRRF - RRA"},
};
constexpr LinhaCodigo k_put_eSocial_repercussaoProcesso[] = {
    {"1", "Decisão com repercussão tributária e/ou FGTS com rendimentos informados em S-2501"},
    {"2", "Decisão sem repercussão tributária ou FGTS"},
    {"3",
     "Decisão com repercussão exclusiva para declaração de rendimentos para fins de IR com rendimentos "
     "informados em S-2501"},
    {"4",
     "Decisão com repercussão exclusiva para declaração de rendimentos para fins de IR com pagamento através "
     "de depósito judicial"},
    {"5", "Decisão com repercussão tributária e/ou FGTS com pagamento através de depósito judicial"},
};
constexpr LinhaCodigo k_put_eSocial_duracaoContrato[] = {
    {"1", "Prazo indeterminado"},
    {"2", "Prazo determinado, definido em dias"},
    {"3", "Prazo determinado, vinculado à ocorrência de um fato"},
};
constexpr LinhaCodigo k_put_eSocial_processoTipoContrato[] = {
    {"1", "Trabalhador com vínculo no eSocial, sem alteração nas datas de admissão e de desligamento"},
    {"2", "Trabalhador com vínculo no eSocial, com alteração na data de admissão"},
    {"3", "Trabalhador com vínculo no eSocial, com inclusão ou alteração de data de desligamento"},
    {"4", "Trabalhador com vínculo no eSocial, com alteração nas datas de admissão e de desligamento"},
    {"5", "Empregado com reconhecimento de vínculo"},
    {"6",
     "Trabalhador sem vínculo de emprego/estatutário (TSVE), sem reconhecimento de vínculo empregatício"},
    {"7", "Trabalhador com vínculo de emprego formalizado em período anterior ao eSocial"},
    {"8", "Responsabilidade indireta"},
    {"9", "Trabalhador cujos contratos foram unificados (unicidade contratual)"},
};
constexpr LinhaCodigo k_put_eSocial_ambitoCelebracao[] = {
    {"1", "CCP no âmbito de empresa"},
    {"2", "CCP no âmbito de sindicato"},
    {"3", "NINTER"},
};
constexpr LinhaCodigo k_put_eSocial_origemProcessoDemanda[] = {
    {"1", "Processo judicial"},
    {"2", "Demanda CCP/NINTER"},
    {"3", "Justiça Comum"},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_periodo_apuracao[] = {
    {"1", "Mensal"},
    {"2", "Anual (13° salário)"},
};
constexpr LinhaCodigo k_put_eSocial_indicador_desconto[] = {
    {"1", "Contribuição descontada pelo primeiro empregador"},
    {"2",
     "Contribuição descontada por outra(s) empresa(s) sobre valor inferior ao limite máximo do salário de "
     "contribuição"},
    {"3",
     "Contribuição sobre o limite máximo de salário de contribuição já descontada em outra(s) empresa(s)"},
};
constexpr LinhaCodigo k_put_eSocial_natureza_atividade[] = {
    {"1", "Trabalho Urbano"},
    {"2", "Trabalho Rural"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_tributacao[] = {
    {"1", "IRRF"},
    {"2", "Contribuições sociais do trabalhador"},
    {"3", "FGTS"},
    {"4", "Contribuição sindical"},
};
constexpr LinhaCodigo k_put_eSocial_indicador_contribuicao_substituida[] = {
    {"1", "Contribuição Substituída Integralmente"},
    {"2", "Contribuição não substituída"},
    {"3", "Contribuição não substituída concomitante com contribuição substituída"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_convencao[] = {
    {"A", "Acordo Coletivo de Trabalho"},
    {"B", "Legislação federal, estadual, municipal ou distrital"},
    {"C", "Convenção Coletiva de Trabalho"},
    {"D", "Sentença Normativa - Dissídio"},
    {"E", "Conversão de Licença Saúde em Acidente de Trabalho"},
    {"F", "Outras verbas de natureza salarial ou não salarial devidas após o desligamento"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_convencao_2[] = {
    {"A", "Acordo Coletivo de Trabalho"},
    {"B", "Legislação federal, estadual, municipal ou distrital"},
    {"C", "Convenção Coletiva de Trabalho"},
    {"D", "Sentença Normativa - Dissídio"},
    {"E", "Conversão de Licença Saúde em Acidente de Trabalho"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_pagto_1200[] = {
    {"1", "Pagamento de remuneração"},
    {"2", "Pagamento de verbas rescisórias"},
    {"3", "Pagamento de verbas rescisórias"},
    {"5", "Pagamento de remuneração"},
    {"6", "Pagamento de Benefícios Previdenciários"},
    {"7", "Recibo de férias"},
    {"9",
     "Pagamento relativo a competências anteriores ao início de obrigatoriedade dos eventos periódicos para "
     "o contribuinte."},
};
constexpr LinhaCodigo k_put_eSocial_Indicativo_Numero_Fiscal[] = {
    {"1", "Beneficiário com NIF"},
    {"2", "Beneficiário dispensado do NIF"},
    {"3", "País não exige NIF"},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_comercializacao[] = {
    {"2",
     "Comercialização da Produção efetuada diretamente no varejo a consumidor final ou a outro produtor "
     "rural"},
    {"3", "Comercialização da Produção por Prod. Rural PF/Seg. Especial - Vendas a PJ"},
    {"7",
     "Comercialização da produção isenta de acordo com a Lei 13.606/2018 efetuada diretamente no varejo"},
    {"8", "Comercialização da Produção da Pessoa Física/Segurado Especial para Entidade inscrita PAA"},
    {"9", "Comercialização da Produção no Mercado Externo"},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_substituicao_patronal[] = {
    {"1", "Integralmente substituída"},
    {"2", "Parcialmente substituída"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_regime_trabalhista[] = {
    {"", ""},
    {"1", "CLT - Consolidação das Leis de Trabalho e legislações trabalhistas específicas"},
    {"2", "Estatutário"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_regime_previdenciario[] = {
    {"1", "Regime Geral da Previdência Social - RGPS"},
    {"2", "Regime Próprio de Previdência Social - RPPS"},
    {"3", "Regime de Previdência Social no Exterior"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_admissao[] = {
    {"1", "Admissão"},
    {"2", "Transferência de empresa do mesmo grupo econômico"},
    {"3", "Transferência de empresa consorciada ou de consórcio"},
    {"4", "Transferência por motivo de sucessão, incorporação, cisão ou fusão"},
    {"5", "Transferência do empregado doméstico para outro representante da mesma unidade familiar"},
    {"6", "Mudança de CPF"},
    {"7", "Transferência quando a empresa sucedida é considerada inapta por inexistência de fato"},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_admissao[] = {
    {"1", "Normal"},
    {"2", "Decorrente de Ação Fiscal"},
    {"3", "Decorrente de Decisão Judicial"},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_provim[] = {
    {"1", "Normal"},
    {"2", "Decorrente de Decisão Judicial"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_provimento[] = {
    {"1", "Nomeação em cargo efetivo"},      {"2", "Nomeação em cargo em comissão"},
    {"3", "Incorporação (militar)"},         {"4", "Matrícula (militar)"},
    {"5", "Reinclusão (militar)"},           {"6", "Diplomação"},
    {"99", "Outros não relacionados acima"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_jornada_empregado[] = {
    {"1", "Submetidos a Horário de Trabalho (Cap. II da CLT)"},
    {"2", "Atividade Externa especificada no Inciso I do Art. 62 da CLT"},
    {"3", "Funções especificadas no Inciso II do Art. 62 da CLT"},
    {"4", "Teletrabalho previsto no Inciso III do Art. 62 da CLT"},
};
constexpr LinhaCodigo k_put_eSocial_opcao_fgts[] = {
    {"1", "Optante"},
    {"2", "Não Optante"},
};
constexpr LinhaCodigo k_put_eSocial_hipotese_legal[] = {
    {"1", "Necessidade transitória de substituição de seu pessoal regular"},
    {"2", "Acréscimo extraordinário de serviços"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_inclusao_contrato[] = {
    {"1", "Locais sem filiais"},
    {"2", "Estudo de mercado"},
    {"3", "Contratação superior a 3 meses"},
};
constexpr LinhaCodigo k_put_eSocial_unidade_pagamento[] = {
    {"1", "Por Hora"},
    {"2", "Por Dia"},
    {"3", "Por Semana"},
    {"4", "Por Quinzena"},
    {"5", "Por Mês"},
    {"6", "Por Tarefa"},
    {"7", "Não aplicável - salário exclusivamente variável"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_contrato_trabalho[] = {
    {"1", "Prazo indeterminado"},
    {"2", "Prazo determinado"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_jornada_contratual[] = {
    {"1", "Jornada Semanal (segunda a domingo) com apenas um horário padrão por dia da semana e folga fixa"},
    {"2", "Jornada 12 x 36 (12 horas de trabalho seguidas de 36 horas ininterruptas de descanso)"},
    {"3", "Jornada com horário diário fixo e folga variável"},
    {"9", "Demais tipos de jornada (escala, turno de revezamento, permutas, horários rotativos, etc.)"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_contrato_tempoParcial[] = {
    {"0", "Não é contrato em tempo parcial"},
    {"1", "Limitado a 25 horas semanais"},
    {"2", "Limitado a 30 horas semanais"},
    {"3", "Limitado a 26 horas semanais"},
};
constexpr LinhaCodigo k_put_eSocial_dias_semana[] = {
    {"1", "Segunda-Feira"}, {"2", "Terça-Feira"}, {"3", "Quarta-Feira"}, {"4", "Quinta-Feira"},
    {"5", "Sexta-Feira"},   {"6", "Sábado"},      {"7", "Domingo"},      {"8", "Dia variável"},
};
constexpr LinhaCodigo k_put_eSocial_motivo_alteracao_cargo_funcao[] = {
    {"1", "Promoção"}, {"2", "Readaptação"}, {"3", "Aproveitamento"}, {"8", "Outro"}, {"9", "Não alterado"},
};
constexpr LinhaCodigo k_put_eSocial_orgao_classe[] = {
    {"1", "Conselho Regional de Medicina (CRM)"},
    {"2", "Conselho Regional de Odontologia (CRO)"},
    {"3", "Registro do Ministério da Saúde (RMS)"},
    {"4", "Conselho Regional de Engenharia e Agronomia (CREA)"},
    {"5", " Conselho Regional de Psicologia (CRP)"},
    {"9", "Outros"},
};
constexpr LinhaCodigo k_put_eSocial_ordem_exame[] = {
    {"1", "Inicial"},
    {"2", "Sequencial"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_acidente_transito[] = {
    {"", ""},
    {"1", "Atropelamento"},
    {"2", "Colisão"},
    {"3", "Outros"},
};
constexpr LinhaCodigo k_Put_eSocial_onus_cessao[] = {
    {"", ""},
    {"1", "Ônus do Cedente"},
    {"2", "Ônus do Cessionário"},
    {"3", "Cedente e Cessionário"},
};
constexpr LinhaCodigo k_Put_eSocial_onus_remuneracao[] = {
    {"", ""},
    {"1", "Apenas do Empregador"},
    {"2", "Apenas do Sindicato"},
    {"3", "Parte do Empregador, sendo a diferença e/ou complementação salarial paga pelo Sindicato"},
};
constexpr LinhaCodigo k_Put_eSocial_origem_alteracao[] = {
    {"", ""},
    {"1", "Por iniciativa do empregador"},
    {"2", "Revisão Administrativa"},
    {"3", "Determinação Judicial"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_aviso_previo[] = {
    {"1",
     "Aviso prévio trabalhado dado pelo empregador ao empregado, que optou pela redução de duas horas "
     "diárias [caput do art. 488 da CLT]"},
    {"2",
     "Aviso prévio trabalhado dado pelo empregador ao empregado, que optou pela redução de dias corridos "
     "[parágrafo único do art. 488 da CLT]"},
    {"4",
     "Aviso prévio dado pelo empregado (pedido de demissão), não dispensado de seu cumprimento, sob pena de "
     "desconto, pelo empregador, dos salários correspondentes ao prazo respectivo (§2º do art. 487 da CLT)"},
    {"5",
     "Aviso prévio trabalhado dado pelo empregador rural ao empregado, com redução de um dia por semana ( "
     "art. 15 da Lei nº 5889/73)"},
};
constexpr LinhaCodigo k_put_eSocial_motivo_cancelamento_aviso_previo[] = {
    {"1", "Reconsideração prevista no artigo 489 da CLT"},
    {"2", "Determinação Judicial"},
    {"3", "Cumprimento de norma legal"},
    {"9", "Outros"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_integracao[] = {
    {"1", "Reintegração por Decisão Judicial"},
    {"2", "Reintegração por Anistia Legal"},
    {"3", "Reversão de Servidor Público"},
    {"4", "Recondução de Servidor Público"},
    {"5", "Reinclusão de Militar"},
    {"9", "Outros"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_reintegracao[] = {
    {"1", "Reintegração por Decisão Judicial"},
    {"2", "Reintegração por Anistia Legal"},
    {"3", "Reversão de Servidor Público"},
    {"4", "Recondução de Servidor Público"},
    {"5", "Reinclusão de Militar"},
    {"9", "Outros"},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_pensao_alimenticia[] = {
    {"0", "Não existe pensão alimentícia"},
    {"1", "Percentual de pensão alimentícia"},
    {"2", "Valor de pensão alimentícia"},
    {"3", "Percentual e valor de pensão alimentícia"},
};
constexpr LinhaCodigo k_put_eSocial_indicativo_pensao[] = {
    {"0", "Não existe pensão alimentícia"},
    {"1", "Percentual de pensão alimentícia"},
    {"2", "Valor de pensão alimentícia"},
    {"3", "Percentual e valor de pensão alimentícia"},
};
constexpr LinhaCodigo k_put_eSocial_indicador_cumprimento_parcial_aviso_previo[] = {
    {"0", "Cumprimento total"},
    {"1", "Cumprimento parcial em razão de obtenção de novo emprego pelo empregado"},
    {"2", "Cumprimento parcial por iniciativa do empregador"},
    {"3", "Outras hipóteses de cumprimento parcial do aviso prévio"},
    {"4", "Aviso prévio indenizado ou não exigível"},
};
constexpr LinhaCodigo k_put_eSocial_Natureza_Estagio[] = {
    {"", ""},
    {"O", "Obrigatório"},
    {"N", "Não Obrigatório"},
};
constexpr LinhaCodigo k_put_eSocial_nivel_estagio[] = {
    {"", ""},
    {"1", "Fundamental"},
    {"2", "Médio"},
    {"3", "Formação Profissional"},
    {"4", "Superior"},
    {"8", "Especial"},
    {"9", "Mãe social (Lei 7644, de 1987)"},
};
constexpr LinhaCodigo k_put_eSocial_motivo_desligamento_diretor[] = {
    {"01",
     "Exoneração do diretor não empregado sem justa causa, por deliberação da assembleia, dos sócios "
     "cotistas ou da autoridade competente"},
    {"02", "Término de mandato do diretor não empregado que não tenha sido reconduzido ao cargo"},
    {"03", "Exoneração a pedido de diretor não empregado"},
    {"04", "Exoneração do diretor não empregado por culpa recíproca ou força maior"},
    {"05", "Morte do diretor não empregado"},
    {"06", "Exoneração do diretor não empregado por falência, encerramento ou supressão de parte da empresa"},
    {"07", "Mudança de CPF"},
    {"99", "Outros"},
};
constexpr LinhaCodigo k_put_eSocial_tiposCessao[] = {
    {"1", "Início de cessão"},
    {"2", "Término de cessão"},
};
constexpr LinhaCodigo k_put_eSocial_motivosCessacao[] = {
    {"01", "Óbito"},
    {"02", "Reversão"},
    {"03", "Por decisão judicial"},
    {"04", "Cassação"},
    {"05", "Término do prazo do benefício"},
    {"06", "Extinção de quota"},
    {"07", "Não homologado pelo Tribunal de Contas"},
    {"08", "Renúncia expressa"},
    {"09", "Transferência de órgão administrador"},
    {"10", "Mudança de CPF do beneficiário"},
    {"11", "Não recadastramento"},
    {"12", "Revisão de reforma de militar"},
};
constexpr LinhaCodigo k_put_eSocial_modalidadeAprendiz[] = {
    {"1", "Contratação direta"},
    {"2", "Contratação indireta"},
};
constexpr LinhaCodigo k_put_eSocial_OrigemReembolso[] = {
    {"1", "Efetuado pelo empregador no âmbito do plano de saúde (a operadora reembolsa o empregador)"},
    {"2", "Efetuado pelo empregador como benefício do próprio empregador"},
};
constexpr LinhaCodigo k_put_eSocial_MotivoSuspensao[] = {
    {"", ""},
    {"01", "Suspensão por não recadastramento"},
    {"99", "Outros motivos de suspensão"},
};
constexpr LinhaCodigo k_put_eSocial_SituacaoBeneficio[] = {
    {"1", "Benefício concedido pelo próprio órgão declarante"},
    {"2", "Benefício transferido de outro órgão"},
    {"3", "Mudança de CPF do beneficiário"},
};
constexpr LinhaCodigo k_put_eSocial_grau_exposicao[] = {
    {"1", "Não ensejador de aposentadoria especial"},
    {"2", "Ensejador de aposentadoria especial - 15 anos 12%"},
    {"3", "Ensejador de aposentadoria especial - 20 anos 9%"},
    {"4", "Ensejador de aposentadoria especial - 25 anos 6%"},
};
constexpr LinhaCodigo k_putTipoInformacaoProtocolo[] = {
    {"INC", "Inclusão"},
    {"ALT", "Alteração"},
    {"EXC", "Exclusão"},
};
constexpr LinhaCodigo k_put_sped_controlador_status[] = {
    {"0", "Evento ainda não entrou em fila para envio."},
    {"1", "Evento foi adicionado em lote para envio ao eSocial."},
    {"2", "Evento protocolado com sucesso pelo eSocial."},
    {"3", "Falha ao tentar enviar evento ao eSocial."},
    {"4", "Evento aguardando processamento do eSocial."},
    {"5", "Evento validado com sucesso"},
    {"6", "Falha ao validar evento ao eSocial."},
    {"X", "Falha ao adicionar elemento ao XML."},
};
constexpr LinhaCodigo k_put_sped_xml_operacao[] = {
    {"1", "XML de envio do lote."}, {"2", "XML de consulta de protocolo."}, {"3", "XML de protocolo."},
    {"4", "XML de recibo."},        {"5", "XML de consulta do retorno."},
};
constexpr LinhaCodigo k_put_eSocial_situacao_importacao_cab[] = {
    {"0", "Importado completamente"},
    {"1", "Importado parcialmente"},
    {"2", "Rejeitado"},
};
constexpr LinhaCodigo k_put_eSocial_situacao_importacao_det[] = {
    {"0", "Importado - novo"},          {"1", "Importado - sobrescrito"}, {"2", "Não selecionado"},
    {"3", "Rejeitado - já processado"}, {"4", "Rejeitado - com erro"},    {"5", "Integração - Kelpo"},
};
constexpr LinhaCodigo k_put_eSocial_tipo_ocorrencia_importacao[] = {
    {"1", "Erro"},
    {"2", "Advertência"},
};
constexpr LinhaCodigo k_put_eSocial_motivosAfastamento[] = {
    {"01", "01"}, {"03", "03"}, {"05", "05"}, {"06", "06"}, {"07", "07"}, {"10", "10"}, {"11", "11"},
    {"12", "12"}, {"13", "13"}, {"15", "15"}, {"16", "16"}, {"17", "17"}, {"18", "18"}, {"19", "19"},
    {"20", "20"}, {"21", "21"}, {"22", "22"}, {"24", "24"}, {"25", "25"}, {"26", "26"}, {"27", "27"},
    {"28", "28"}, {"29", "29"}, {"31", "31"}, {"34", "34"}, {"35", "35"}, {"36", "36"}, {"38", "38"},
    {"39", "39"}, {"40", "40"}, {"41", "41"}, {"42", "42"}, {"43", "43"}, {"44", "44"}, {"45", "45"},
};
constexpr LinhaCodigo k_put_eSocial_motivo_desligamento_empregados[] = {
    {"01", "01"}, {"02", "02"}, {"03", "03"}, {"04", "04"}, {"05", "05"}, {"06", "06"}, {"07", "07"},
    {"08", "08"}, {"09", "09"}, {"10", "10"}, {"11", "11"}, {"12", "12"}, {"13", "13"}, {"14", "14"},
    {"16", "16"}, {"17", "17"}, {"21", "21"}, {"22", "22"}, {"23", "23"}, {"24", "24"}, {"25", "25"},
    {"26", "26"}, {"27", "27"}, {"29", "29"}, {"30", "30"}, {"31", "31"}, {"32", "32"}, {"33", "33"},
    {"34", "34"}, {"36", "36"}, {"37", "37"}, {"38", "38"}, {"39", "39"}, {"40", "40"}, {"41", "41"},
    {"42", "42"}, {"43", "43"}, {"44", "44"}, {"45", "45"}, {"46", "46"}, {"47", "47"}, {"48", "48"},
    {"49", "49"},
};

}  // namespace

void put_eSocial_sexo(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_sexo, FormaTexto::CodigoNome);
}
void put_eSocial_raca_cor(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_raca_cor, FormaTexto::CodigoNome);
}
void put_eSocial_estado_civil(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_estado_civil, FormaTexto::CodigoNome);
}
void put_eSocial_grau_instrucao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_grau_instrucao, FormaTexto::CodigoNome);
}
void put_eSocial_UF(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_UF, FormaTexto::CodigoNome);
}
void put_eSocial_categoria_cnh(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_categoria_cnh, FormaTexto::Nome);
}
void put_eSocial_classif_trab_estrangeiro(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_classif_trab_estrangeiro, FormaTexto::CodigoNome);
}
void put_eSocial_Tipo_Dependente(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_Tipo_Dependente, FormaTexto::CodigoNome);
}
void put_eSocial_sim_nao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_sim_nao, FormaTexto::CodigoNome);
}
void put_eSocial_sim_nao_numerico(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_sim_nao_numerico, FormaTexto::CodigoNome);
}
void put_eSocial_fixo_1(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_fixo_1, FormaTexto::Nome);
}
void put_eSocial_fixo_2(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_fixo_2, FormaTexto::Nome);
}
void put_eSocial_aliquota_rat(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_aliquota_rat, FormaTexto::Nome);
}
void put_eSocial_retificação(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_retificação, FormaTexto::Nome);
}
void put_eSocial_tipo_arquivo(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_arquivo, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_ambiente(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_ambiente, FormaTexto::CodigoNome);
}
void put_eSocial_processo_emissao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_processo_emissao, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_documento(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_documento, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_inscricao_lotacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_inscricao_lotacao, FormaTexto::Nome);
}
void put_eSocial_tipo_inscricao_estabelecimento(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_inscricao_estabelecimento, FormaTexto::Nome);
}
void put_eSocial_tipo_inscricao_estabelecimento_R(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_inscricao_estabelecimento_R, FormaTexto::Nome);
}
void put_eSocial_TipoLotacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_TipoLotacao, FormaTexto::CodigoNome);
}
void put_eSocial_indicativo_cooperativa(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_cooperativa, FormaTexto::CodigoNome);
}
void put_eSocial_indicativo_construtora(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_construtora, FormaTexto::CodigoNome);
}
void put_eSocial_indicativo_desoneracao_folha(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_desoneracao_folha, FormaTexto::CodigoNome);
}
void put_eSocial_indica_registro_eletronico(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indica_registro_eletronico, FormaTexto::CodigoNome);
}
void put_eSocial_entidade_educativa(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_entidade_educativa, FormaTexto::CodigoNome);
}
void put_eSocial_empresa_trabalho_temporario(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_empresa_trabalho_temporario, FormaTexto::CodigoNome);
}
void put_eSocial_subteto(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_subteto, FormaTexto::CodigoNome);
}
void put_eSocial_indicacao_pj(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicacao_pj, FormaTexto::CodigoNome);
}
void put_eSocial_indicacao_pf(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicacao_pf, FormaTexto::CodigoNome);
}
void PutAdesaoEmpregador(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutAdesaoEmpregador, FormaTexto::Nome);
}
void put_indEscrituracao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_indEscrituracao, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_CAEPF(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_CAEPF, FormaTexto::CodigoOuVazio);
}
void put_eSocial_SubstPatrObra(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_SubstPatrObra, FormaTexto::CodigoOuVazio);
}
void put_eSocial_registro_ponto(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_registro_ponto, FormaTexto::CodigoOuVazio);
}
void Put_eSocial_contratacao_aprendiz(rtl::TStringList& items) {
  adicionarLinhas(items, k_Put_eSocial_contratacao_aprendiz, FormaTexto::CodigoOuVazio);
}
void Put_eSocial_PCD(rtl::TStringList& items) {
  adicionarLinhas(items, k_Put_eSocial_PCD, FormaTexto::CodigoOuVazio);
}
void put_eSocial_tipo_plano_segregacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_plano_segregacao, FormaTexto::CodigoNome);
}
void put_eSocial_percentual_contribuicao_social(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_percentual_contribuicao_social, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_rubrica(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_rubrica, FormaTexto::CodigoNome);
}
void put_eSocial_cod_incidencia_tributaria_Prev_Trib(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_cod_incidencia_tributaria_Prev_Trib, FormaTexto::CodigoNome);
}
void put_eSocial_incidencia_rubrica_contr_sind_laborar(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_incidencia_rubrica_contr_sind_laborar, FormaTexto::CodigoNome);
}
void put_eSocial_extensao_decisao_sentenca(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_extensao_decisao_sentenca, FormaTexto::CodigoNome);
}
void put_eSocial_indicativo_judicial(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_judicial, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_processo(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_processo, FormaTexto::CodigoNome);
}
void Put_eSocial_tipo_processo_2(rtl::TStringList& items) {
  adicionarLinhas(items, k_Put_eSocial_tipo_processo_2, FormaTexto::PrimeiraNome);
}
void put_eSocial_indicativo_suspensao_exigibilidade(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_suspensao_exigibilidade, FormaTexto::CodigoNome);
}
void put_eSocial_abrangenciaDecisao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_abrangenciaDecisao, FormaTexto::CodigoNome);
}
void put_eSocial_homologacao_tc(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_homologacao_tc, FormaTexto::Nome);
}
void put_eSocial_tipoReceitaProcessoIR(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipoReceitaProcessoIR, FormaTexto::Nome);
}
void put_eSocial_repercussaoProcesso(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_repercussaoProcesso, FormaTexto::Nome);
}
void put_eSocial_duracaoContrato(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_duracaoContrato, FormaTexto::Nome);
}
void put_eSocial_processoTipoContrato(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_processoTipoContrato, FormaTexto::Nome);
}
void put_eSocial_ambitoCelebracao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_ambitoCelebracao, FormaTexto::CodigoNome);
}
void put_eSocial_origemProcessoDemanda(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_origemProcessoDemanda, FormaTexto::CodigoNome);
}
void put_eSocial_indicativo_periodo_apuracao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_periodo_apuracao, FormaTexto::CodigoNome);
}
void put_eSocial_indicador_desconto(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicador_desconto, FormaTexto::CodigoNome);
}
void put_eSocial_natureza_atividade(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_natureza_atividade, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_tributacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_tributacao, FormaTexto::CodigoNome);
}
void put_eSocial_indicador_contribuicao_substituida(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicador_contribuicao_substituida, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_convencao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_convencao, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_convencao_2(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_convencao_2, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_pagto_1200(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_pagto_1200, FormaTexto::CodigoNome);
}
void put_eSocial_Indicativo_Numero_Fiscal(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_Indicativo_Numero_Fiscal, FormaTexto::CodigoNome);
}
void put_eSocial_indicativo_comercializacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_comercializacao, FormaTexto::CodigoNome);
}
void put_eSocial_indicativo_substituicao_patronal(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_substituicao_patronal, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_regime_trabalhista(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_regime_trabalhista, FormaTexto::CodigoOuVazio);
}
void put_eSocial_tipo_regime_previdenciario(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_regime_previdenciario, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_admissao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_admissao, FormaTexto::CodigoNome);
}
void put_eSocial_indicativo_admissao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_admissao, FormaTexto::CodigoNome);
}
void put_eSocial_indicativo_provim(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_provim, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_provimento(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_provimento, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_jornada_empregado(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_jornada_empregado, FormaTexto::CodigoNome);
}
void put_eSocial_opcao_fgts(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_opcao_fgts, FormaTexto::CodigoNome);
}
void put_eSocial_hipotese_legal(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_hipotese_legal, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_inclusao_contrato(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_inclusao_contrato, FormaTexto::CodigoNome);
}
void put_eSocial_unidade_pagamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_unidade_pagamento, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_contrato_trabalho(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_contrato_trabalho, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_jornada_contratual(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_jornada_contratual, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_contrato_tempoParcial(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_contrato_tempoParcial, FormaTexto::CodigoNome);
}
void put_eSocial_dias_semana(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_dias_semana, FormaTexto::CodigoNome);
}
void put_eSocial_motivo_alteracao_cargo_funcao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_motivo_alteracao_cargo_funcao, FormaTexto::CodigoNome);
}
void put_eSocial_orgao_classe(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_orgao_classe, FormaTexto::CodigoNome);
}
void put_eSocial_ordem_exame(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_ordem_exame, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_acidente_transito(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_acidente_transito, FormaTexto::PrimeiraNome);
}
void Put_eSocial_onus_cessao(rtl::TStringList& items) {
  adicionarLinhas(items, k_Put_eSocial_onus_cessao, FormaTexto::PrimeiraNome);
}
void Put_eSocial_onus_remuneracao(rtl::TStringList& items) {
  adicionarLinhas(items, k_Put_eSocial_onus_remuneracao, FormaTexto::PrimeiraNome);
}
void Put_eSocial_origem_alteracao(rtl::TStringList& items) {
  adicionarLinhas(items, k_Put_eSocial_origem_alteracao, FormaTexto::PrimeiraNome);
}
void put_eSocial_tipo_aviso_previo(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_aviso_previo, FormaTexto::CodigoNome);
}
void put_eSocial_motivo_cancelamento_aviso_previo(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_motivo_cancelamento_aviso_previo, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_integracao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_integracao, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_reintegracao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_reintegracao, FormaTexto::CodigoNome);
}
void put_eSocial_indicativo_pensao_alimenticia(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_pensao_alimenticia, FormaTexto::CodigoNome);
}
void put_eSocial_indicativo_pensao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicativo_pensao, FormaTexto::CodigoNome);
}
void put_eSocial_indicador_cumprimento_parcial_aviso_previo(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_indicador_cumprimento_parcial_aviso_previo, FormaTexto::CodigoNome);
}
void put_eSocial_Natureza_Estagio(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_Natureza_Estagio, FormaTexto::CodigoOuVazio);
}
void put_eSocial_nivel_estagio(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_nivel_estagio, FormaTexto::CodigoOuVazio);
}
void put_eSocial_motivo_desligamento_diretor(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_motivo_desligamento_diretor, FormaTexto::CodigoNome);
}
void put_eSocial_tiposCessao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tiposCessao, FormaTexto::CodigoNome);
}
void put_eSocial_motivosCessacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_motivosCessacao, FormaTexto::CodigoNome);
}
void put_eSocial_modalidadeAprendiz(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_modalidadeAprendiz, FormaTexto::CodigoNome);
}
void put_eSocial_OrigemReembolso(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_OrigemReembolso, FormaTexto::Nome);
}
void put_eSocial_MotivoSuspensao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_MotivoSuspensao, FormaTexto::PrimeiraNome);
}
void put_eSocial_SituacaoBeneficio(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_SituacaoBeneficio, FormaTexto::CodigoNome);
}
void put_eSocial_grau_exposicao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_grau_exposicao, FormaTexto::Nome);
}
void putTipoInformacaoProtocolo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoInformacaoProtocolo, FormaTexto::CodigoNome);
}
void put_sped_controlador_status(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_sped_controlador_status, FormaTexto::CodigoNome);
}
void put_sped_xml_operacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_sped_xml_operacao, FormaTexto::CodigoNome);
}
void put_eSocial_situacao_importacao_cab(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_situacao_importacao_cab, FormaTexto::CodigoNome);
}
void put_eSocial_situacao_importacao_det(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_situacao_importacao_det, FormaTexto::CodigoNome);
}
void put_eSocial_tipo_ocorrencia_importacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_tipo_ocorrencia_importacao, FormaTexto::CodigoNome);
}
void put_eSocial_motivosAfastamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_motivosAfastamento, FormaTexto::CodigoNome);
}
void put_eSocial_motivo_desligamento_empregados(rtl::TStringList& items) {
  adicionarLinhas(items, k_put_eSocial_motivo_desligamento_empregados, FormaTexto::CodigoNome);
}

}  // namespace kelpo::ui
