// Fixed code tables of putGeral: rows in the order the lists show them.
#include "ui/lists/putGeral.h"

#include "core/base/uFuncoesExtras.h"
#include "ui/lists/ListaCodigos.h"

namespace kelpo::ui {

namespace {

constexpr LinhaCodigo k_putSimNao[] = {
    {"1", "Sim"},
    {"0", "Não"},
};
constexpr LinhaCodigo k_putSimNaoAlfa[] = {
    {"S", "Sim"},
    {"N", "Não"},
};
constexpr LinhaCodigo k_putStatusNumerico[] = {
    {"0", "Ativo"},
    {"1", "Inativo"},
};
constexpr LinhaCodigo k_putMarcadoDesmarcado[] = {
    {"1", "Marcado"},
    {"2", "Desmarcado"},
};
constexpr LinhaCodigo k_putAbrangenciaPessoa[] = {
    {"T", "Todos"},
    {"A", "Apenas ativos"},
    {"D", "Apenas inativos"},
};
constexpr LinhaCodigo k_putTipoValidade[] = {
    {"0", "0"},
    {"1", "1"},
};
constexpr LinhaCodigo k_putMesesZero[] = {
    {"1", "Janeiro"},  {"2", "Fevereiro"}, {"3", "Março"},     {"4", "Abril"},
    {"5", "Maio"},     {"6", "Junho"},     {"7", "Julho"},     {"8", "Agosto"},
    {"9", "Setembro"}, {"10", "Outubro"},  {"11", "Novembro"}, {"12", "Dezembro"},
};
constexpr LinhaCodigo k_putFiltrosFeriados[] = {
    {"20", "Todos"},    {"30", "Ano específico"}, {"40", "Feriados fixos"}, {"50", "Feriados variaveis"},
    {"01", "Janeiro"},  {"02", "Fevereiro"},      {"03", "Março"},          {"04", "Abril"},
    {"05", "Maio"},     {"06", "Junho"},          {"07", "Julho"},          {"08", "Agosto"},
    {"09", "Setembro"}, {"10", "Outubro"},        {"11", "Novembro"},       {"12", "Dezembro"},
};
constexpr LinhaCodigo k_putDiasSemanaCompleto[] = {
    {"1", "SEGUNDA"}, {"2", "TERÇA"},  {"3", "QUARTA"},  {"4", "QUINTA"},
    {"5", "SEXTA"},   {"6", "SÁBADO"}, {"7", "DOMINGO"},
};
constexpr LinhaCodigo k_putSexos[] = {
    {"M", "Masculino"},
    {"F", "Feminino"},
};
constexpr LinhaCodigo k_putEstadoCivil[] = {
    {"1", "Solteiro"}, {"2", "Casado"}, {"3", "Separado"}, {"4", "Divorciado"}, {"5", "Viúvo"},
};
constexpr LinhaCodigo k_putRacasCores[] = {
    {"1", "Indígena"}, {"2", "Branca"}, {"4", "Preta"},
    {"6", "Amarela"},  {"8", "Parda"},  {"9", "Não informada"},
};
constexpr LinhaCodigo k_putFatorRh[] = {
    {"+", "+"},
    {"-", "-"},
};
constexpr LinhaCodigo k_putTipoSanguineo[] = {
    {"", ""}, {"A ", "A"}, {"B ", "B"}, {"AB", "AB"}, {"O ", "O"},
};
constexpr LinhaCodigo k_putGrauParentesco[] = {
    {"1", "Filho(a)"},       {"2", "Esposo(a)"},  {"4", "Pais"},   {"5", "Avós"},
    {"6", "Companheiro(a)"}, {"7", "Enteado(a)"}, {"8", "Outros"},
};
constexpr LinhaCodigo k_putGrauParentescoPensionista[] = {
    {"  ", ""},        {"03", "Cônjuge/Companheiro(a)"}, {"04", "Filho(a)"},   {"06", "Enteado(a)"},
    {"08", "Pai/Mãe"}, {"10", "Agregado/Outros"},        {"12", "Ex-cônjuge"},
};
constexpr LinhaCodigo k_putDeficienciaAlfa[] = {
    {"F", "Física"},      {"V", "Visual"}, {"A", "Auditiva"},
    {"I", "Intelectual"}, {"M", "Mental"}, {"R", "Reabilitado"},
};
constexpr LinhaCodigo k_putEscolaridadesCaged[] = {
    {"10", "Analfabeto"},
    {"20", "Primário incompleto"},
    {"25", "Primário completo"},
    {"30", "Primeiro grau incompleto"},
    {"35", "Primeiro grau completo"},
    {"40", "Segundo grau incompleto"},
    {"45", "Segundo grau completo"},
    {"50", "Superior incompleto"},
    {"55", "Superior completo"},
    {"65", "Mestrado completo"},
    {"75", "Doutorado completo"},
};
constexpr LinhaCodigo k_putEscolaridadesSagres[] = {
    {"0", "Sem exigência"},
    {"1", "Alfabetizado"},
    {"2", "Ensino fundamental"},
    {"3", "Ensino médio"},
    {"4", "Superior incompleto"},
    {"5", "Superior completo"},
    {"6", "Pós-graduação - Especialista"},
    {"7", "Pós-graduação - Mestre"},
    {"8", "Pós-graduação - Doutor"},
};
constexpr LinhaCodigo k_putTipoContratoTrabalho[] = {
    {"A", "Aprendizagem"},       {"N", "Indeterminado"},      {"G", "Estágio"}, {"E", "Experiência"},
    {"O", "Obra, serviço, etc"}, {"D", "Prazo determinado"},  {"S", "Safra"},   {"P", "Tempo parcial"},
    {"T", "Temporário"},         {"I", "Trab. Intermitente"},
};
constexpr LinhaCodigo k_putTipoRegimeTrabalho[] = {
    {"0", "Estatutário"}, {"1", "Celetista"}, {"2", "Contratual"}, {"3", "Eletivo"}, {"4", "Sem vínculo"},
};
constexpr LinhaCodigo k_putTipo_PessoaGPE[] = {
    {"F", "Funcionário"}, {"E", "Estagiário"}, {"D", "Diretor"},     {"A", "Autônomo"},
    {"S", "Servidor"},    {"T", "Aposentado"}, {"P", "Pensionista"}, {"C", "Candidato admissão"},
};
constexpr LinhaCodigo k_putTodosTipoPessoa[] = {
    {"F", "Funcionário"}, {"E", "Estagiário"},  {"D", "Diretor"},  {"A", "Autônomo"},  {"S", "Servidor"},
    {"T", "Aposentado"},  {"P", "Pensionista"}, {"R", "Terceiro"}, {"C", "Candidato"},
};
constexpr LinhaCodigo k_putCampoReferencia[] = {
    {"codigo", "Matrícula"},
    {"id", "ID"},
    {"cracha", "Núm. do crachá"},
};
constexpr LinhaCodigo k_putTipoAnotacao[] = {
    {"E", "Elogio"},
    {"R", "Repreensão"},
    {"C", "Comentário"},
};
constexpr LinhaCodigo k_putTipoAnotacaoCompleta[] = {
    {"A", "Anotação"},
    {"E", "Elogio"},
    {"R", "Repreensão"},
    {"C", "Comentário"},
};
constexpr LinhaCodigo k_putMovimentacao_Caracteristica[] = {
    {"O", "Outras"},
    {"F", "Falta não justificada"},
    {"G", "Férias"},
    {"E", "Recesso estágio"},
    {"R", "Rescisão"},
    {"T", "Término de contrato"},
    {"D", "Advertência disciplinar"},
    {"S", "Suspensão disciplinar"},
    {"A", "Afastamento temporário"},
    {"J", "Justificativa de faltas"},
};
constexpr LinhaCodigo k_putEstabilidadeAPartir[] = {
    {"A", "Afastamento"},
    {"R", "Retorno"},
};
constexpr LinhaCodigo k_putMovimentacao_PerdaFeriasPrazoForma[] = {
    {"D", "Dias"},
    {"M", "Meses"},
};
constexpr LinhaCodigo k_putMovimentacao_PerdaFeriasContagem[] = {
    {"C", "Consecutivos"},
    {"P", "No período aquisitivo"},
};
constexpr LinhaCodigo k_putTipoFerias[] = {
    {"N", "Normal"},
    {"C", "Coletiva"},
    {"S", "Saldo"},
    {"P", "Parcial"},
};
constexpr LinhaCodigo k_putTiposFaixas[] = {
    {"N", "Dia útil"}, {"F", "Feriado"}, {"R", "Folga"}, {"S", "Sábado"}, {"D", "Domingo"},
};
constexpr LinhaCodigo k_putTiposJornada[] = {
    {"2", "Jornada 12 x 36 (12 horas de trabalho seguidas de 36 horas ininterruptas de descanso)"},
    {"3", "Com horário diário fixo e folga variável"},
    {"4", "Com horário diário fixo e folga fixa (no domingo)"},
    {"5", "Com horário diário fixo e folga fixa (exceto no domingo)"},
    {"6",
     "Com horário diário fixo e folga fixa (outro dia da semana), e folga adicional periódica (domingo)"},
    {"7", "Turno ininterrupto de revezamento"},
    {"9", "Demais tipos de jornada"},
};
constexpr LinhaCodigo k_putTiposIntervalo[] = {
    {"0", "Sem Intervalo"},
    {"1", "Intervalo em Horário Fixo"},
    {"2", "Intervalo em Horário Variável"},
};
constexpr LinhaCodigo k_putTipoHorario[] = {
    {"0", "Trabalho"},
    {"1", "Folga"},
};
constexpr LinhaCodigo k_putLocalHorario[] = {
    {"A", "Aprendiz"},
    {"E", "Empresa"},
};
constexpr LinhaCodigo k_putTipoHorarioContrato[] = {
    {"D", "Diário"},
    {"S", "Semanal"},
    {"O", "Outro"},
};
constexpr LinhaCodigo k_putFormaLimiteHora[] = {
    {"D", "Diário (conta corrente)"},
    {"M", "Mensal (extras - faltas)"},
};
constexpr LinhaCodigo k_putFormaEnvio[] = {
    {"E", "Evento"},
    {"P", "Percentual"},
    {"H", "Quantidade de horas"},
    {"F", "Fórmula"},
};
constexpr LinhaCodigo k_putTipoEscala[] = {
    {"S", "Semanal"},
    {"T", "Turno"},
};
constexpr LinhaCodigo k_putCarencia[] = {
    {"1", "Normal (considerar para ambos)"},
    {"2", "Considerar a carência (extras/atrasos) apenas para batimentos realizados antes do programado"},
    {"3", "Considerar a carência (extras/atrasos) apenas para batimentos realizados após o programado"},
};
constexpr LinhaCodigo k_PutTipoInscricaoEstabelecimento[] = {
    {"1", "CNPJ"},
    {"3", "CAEPF"},
    {"4", "CNO"},
};
constexpr LinhaCodigo k_PutTipoCEI[] = {
    {"1", "CNO"},
    {"2", "CAEPF"},
};
constexpr LinhaCodigo k_PutTomadorObra[] = {
    {"T", "Tomador"},
    {"O", "Obra/CAEPF"},
};
constexpr LinhaCodigo k_putTipoInscricaoEntidade[] = {
    {"1", "CNPJ"},
    {"2", "CPF"},
    {"3", "CEI"},
    {"4", "OUTRO"},
};
constexpr LinhaCodigo k_putClassificacaoTributaria[] = {
    {"01", "Regime de tributação Simples com tributação previdenciária substituída"},
    {"02", "Regime de tributação Simples com tributação previdenciária não substituída"},
    {"03", "Regime de tributação Simples com tributação previdenciária substituída e não substituída"},
    {"04", "MEI - Micro Empreendedor Individual"},
    {"06", "Agroindústria"},
    {"07", "Produtor Rural Pessoa Jurídica"},
    {"08", "Consórcio Simplificado de Produtores Rurais"},
    {"09", "Órgão Gestor de Mão de Obra"},
    {"10", "Entidade Sindical a que se refere a Lei 12.023/2009"},
    {"11", "Associação Desportiva que mantém Clube de Futebol Profissional"},
    {"13",
     "Bancos, caixas econômicas, soc. de crédito, financiamento e investimento (art. 22 da Lei 8.212./91)"},
    {"14", "Sindicatos em geral, exceto aquele classificado no código [10]"},
    {"21", "Pessoa Física, exceto Segurado Especial"},
    {"22", "Segurado Especial"},
    {"60", "Missão Diplomática ou Repartição Consular de carreira estrangeira"},
    {"70", "Empresa de que trata o Decreto 5.436/2005"},
    {"80", "Entidades Beneficentes/Isentas"},
    {"85", "Ente Federativo, Órgãos da União, Autarquias e Fundações Públicas"},
    {"99", "Pessoas Jurídicas em Geral"},
};
constexpr LinhaCodigo k_putIndCooperativa[] = {
    {"0", "Não é uma cooperativa"},
    {"1", "Cooperativa de Trabalho"},
    {"2", "Cooperativa de Produção"},
    {"3", "Outras Cooperativas"},
};
constexpr LinhaCodigo k_PutSituacaoEspecialCNPJ[] = {
    {"0", "Situação Normal"}, {"1", "Extinção"}, {"2", "Fusão"}, {"3", "Cisão"}, {"4", "Incorporação"},
};
constexpr LinhaCodigo k_PutSituacaoEspecialCPF[] = {
    {"0", "Situação Normal"},
    {"1", "Encerramento de espólio"},
    {"2", "Saída do país em caráter permanente"},
};
constexpr LinhaCodigo k_PutTipoLotacao[] = {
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
constexpr LinhaCodigo k_putTipoProcessoJudicial[] = {
    {"A", "Administrativo"},
    {"J", "Judicial"},
    {"P", "Processo FAP"},
};
constexpr LinhaCodigo k_putIndDecisaoProcessoJudicial[] = {
    {"", ""},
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
constexpr LinhaCodigo k_putIndAutoriaProcessoJudicial[] = {
    {"1", "Próprio contribuente"},
    {"2", "Outra entidade, empresa ou empregado"},
};
constexpr LinhaCodigo k_putTipoCompetenciaPrev[] = {
    {"0", "Não informado"},
    {"1", "Apenas competência informada"},
    {"2", "A partir da competência informada"},
    {"3", "Apenas no intervalo informado"},
};
constexpr LinhaCodigo k_putCodigosTipoMovimento[] = {
    {"01", "Inclusão"},
    {"02", "Alteração"},
    {"03", "Cancelamento"},
    {"04", "Exclusão"},
};
constexpr LinhaCodigo k_putTipoContrib[] = {
    {"1", "Contribuição Sindical Compulsória"},
    {"2", "Contribuição Associativa"},
    {"3", "Contribuição Assistencial"},
    {"4", "Contribuição Confederativa"},
};
constexpr LinhaCodigo k_putCategoriaVersao[] = {
    {"B", "Básica"},
    {"C", "Complementar"},
    {"S", "Substitutiva"},
};
constexpr LinhaCodigo k_putCategoriaVersaoMovFinanceiro[] = {
    {"B", "Básica"},
    {"C", "Complementar"},
    {"S", "Substitutiva parcial"},
    {"T", "Substitutiva total"},
};
constexpr LinhaCodigo k_putIndicadorProvimento[] = {
    {"1", "1 - Normal"},
    {"2", "2 - Decorrente de Decisão Judicial"},
    {"3", "3 - Tomou posse mas não entrou em exercício"},
};
constexpr LinhaCodigo k_putTipoProvimento[] = {
    {"1", "Nomeação em cargo efetivo"},
    {"2", "Nomeação exclusivamente em cargo em comissão"},
    {"3", "Incorporação, matrícula ou nomeação (militar)"},
    {"5", "Redistribuição"},
    {"6", "Diplomação"},
    {"7", "Contratação por tempo determinado"},
    {"8", "Remoção (em caso de alteração do órgão declarante)"},
    {"9", "Designação"},
    {"10", "Mudança de CPF"},
    {"99", "Outros não relacionados acima"},
};
constexpr LinhaCodigo k_PutPublicoAlvoRPPS[] = {
    {"1", "Servidor Ativo"},
    {"2", "Aposentado"},
    {"3", "Aposentado por invalidez"},
    {"4", "Pensionista"},
    {"5", "Militar Ativo (e o Reformado)"},
    {"6", "Segurado Diferenciado"},
};
constexpr LinhaCodigo k_PutAcumulacaoCargo[] = {
    {"1", "Não acumulável"},
    {"2", "Profissional de saúde"},
    {"3", "Professor"},
    {"4", "Técnico/Científico"},
};
constexpr LinhaCodigo k_PutContagemTempoEspecialCargo[] = {
    {"1", "Não"},
    {"2", "Professor (infantil, fundamental e médio)"},
    {"3", "Professor de ensino superior, Magistrado, Membro do MP/TC"},
    {"4", "Atividade de risco"},
};
constexpr LinhaCodigo k_PutSituacaoGeradaLeiCargo[] = {
    {"1", "Criação"},
    {"2", "Extinção"},
    {"3", "Reestruturação"},
};
constexpr LinhaCodigo k_PutAtividadeLaboral[] = {
    {"T", "Terrestre"},
    {"M", "Marítima"},
    {"A", "Aérea"},
};
constexpr LinhaCodigo k_PutEsferaHierarquia[] = {
    {"1", "Federal"},
    {"2", "Estadual"},
    {"3", "Municipal"},
};
constexpr LinhaCodigo k_PutPoderHierarquia[] = {
    {"1", "Executivo"},          {"2", "Legislativo"},        {"3", "Judiciário"},
    {"4", "Ministério Público"}, {"5", "Tribunal de Contas"}, {"6", "Outros"},
};
constexpr LinhaCodigo k_PutEntidadeHierarquia[] = {
    {"1", "Administração Direta"},
    {"2", "Autarquia"},
    {"3", "Empresa Pública"},
    {"4", "Fundação"},
    {"5", "Órgão Social Autônomo"},
    {"6", "Sociedade de Economia Mista"},
    {"99", "Outros"},
};
constexpr LinhaCodigo k_PutEntFederativoTipoPoder[] = {
    {"1", "Executivo"},
    {"2", "Judiciário"},
    {"3", "Legislativo"},
    {"9", "Todos os poderes"},
};
constexpr LinhaCodigo k_putFormaIngressaoCompleta[] = {
    {"01", "Concurso (efetivo)"},
    {"02", "Sem Concurso"},
    {"03", "Concursado"},
    {"04", "Sem Concurso ou Reintegrado"},
    {"05", "Comissionado"},
    {"06", "Substituição de Cargo Comissionado"},
    {"07", "Contratado Temporariamente"},
    {"08", "Mandato Eletivo"},
    {"09", "A Disposição"},
    {"10", "Estagiário "},
    {"11", "Pensionista "},
    {"12", "Outros"},
};
constexpr LinhaCodigo k_putTipoAposentadoria[] = {
    {"", ""},
    {"1", "Aposentadoria decorrente de invalidez"},
    {"2", "Aposentadoria decorrente de tempo de serviço"},
    {"3", "Aposentadoria decorrente de idade"},
    {"4", "Aposentadoria compulsória"},
};
constexpr LinhaCodigo k_putTipoPensionista[] = {
    {"", ""},
    {"1", "Temporária"},
    {"2", "Vitalícia"},
};
constexpr LinhaCodigo k_putTipoNaturezaPlanoConta[] = {
    {"D", "Débito"},
    {"C", "Crédito"},
};
constexpr LinhaCodigo k_putNaturezaPlanoContas[] = {
    {"C", "Crédito"},
    {"D", "Débito"},
};
constexpr LinhaCodigo k_putReferencia[] = {
    {"V", "Valor"}, {"H", "Hora"}, {"D", "Dia"}, {"P", "Percentual"}, {"T", "Tarefa"},
};
constexpr LinhaCodigo k_putIncidencias[] = {
    {"S", "Sim"},
    {"N", "Não"},
    {"F", "Férias"},
    {"3", "13° Salário"},
};
constexpr LinhaCodigo k_putIncidenciasIrrf[] = {
    {"S", "Sim"}, {"N", "Não"}, {"F", "Férias"}, {"3", "13° Salário"}, {"P", "P.L."},
};
constexpr LinhaCodigo k_putIncidenciasFGTS[] = {
    {"00", "Não é Base de Cálculo do FGTS"},
    {"11", "Base de Cálculo do FGTS"},
    {"12", "Base de Cálculo do FGTS 13° salário"},
    {"21", "Base de Cálculo do FGTS Rescisório (aviso prévio)"},
    {"31", "Desconto eConsignado"},
    {"91", "Incidência suspensa em decorrência de decisão judicial"},
    {"92", "Incidência suspensa em decorrência de decisão judicial - FGTS 13º salário"},
    {"93", "Incidência suspensa em decorrência de decisão judicial - FGTS aviso prévio indenizado"},
};
constexpr LinhaCodigo k_putIncidenciasCPRP[] = {
    {"00", "Não é base de cálculo de contribuições devidas ao RPPS/regime militar"},
    {"11", "Base de cálculo de contribuições devidas ao RPPS/regime militar"},
    {"12", "Base de cálculo de contribuições devidas ao RPPS/regime militar - 13º salário"},
    {"31", "Contribuição descontada do segurado e beneficiário"},
    {"32", "Contribuição descontada do segurado e beneficiário - 13º salário"},
    {"91", "Suspensão de incidência em decorrência de decisão judicial"},
    {"92", "Suspensão de incidência em decorrência de decisão judicial - 13º salário"},
};
constexpr LinhaCodigo k_putIncidenciasPIS[] = {
    {"00", "Não é base de cálculo do PIS/PASEP"},
    {"11", "Base de cálculo do PIS/PASEP mensal"},
    {"12", "Base de cálculo do PIS/PASEP 13° salário"},
    {"91", "Incidência suspensa em decorrência de decisão judicial - PIS/PASEP mensal"},
    {"92", "Incidência suspensa em decorrência de decisão judicial - PIS/PASEP 13º salário"},
};
constexpr LinhaCodigo k_putIncidenciaCS[] = {
    {"00", "Não é base de cálculo"},
    {"11", "Base de cálculo"},
    {"31", "Valor da contribuição sindical laboral descontada"},
    {"91", "Incidência suspensa em decorrência de decisão judicial"},
};
constexpr LinhaCodigo k_putIncidenciaSalarioFamilia[] = {
    {"N", "Não é base de cálculo"},
    {"S", "Base de cálculo para RGPS e RPPS"},
    {"G", "Base de cálculo exclusiva para RGPS"},
    {"P", "Base de cálculo exclusiva para RPPS"},
};
constexpr LinhaCodigo k_putOpcoesCentroCusto[] = {
    {"GP", "Colaborador(prioridade) ou departamento"},
    {"CO", "Cadastro do colaborador"},
    {"DP", "Cadastro do departamento"},
};
constexpr LinhaCodigo k_putOrigemCentroCusto[] = {
    {"1", "Sem informação de centro de custo"},
    {"2", "C.Custo específico"},
    {"3", "C.Custo informado"},
};
constexpr LinhaCodigo k_putTipoGeracaoCentroCusto[] = {
    {"GP", "Colaborador (prioridade) ou departamento"},
    {"CO", "Cadastro do colaborador"},
    {"DP", "Cadastro do departamento"},
    {"SI", "Sem informação de centro de custo"},
    {"ES", "Centro de custo específico"},
};
constexpr LinhaCodigo k_putTipoGeracaoContaAuxiliar[] = {
    {"0", "Conta auxiliar específica"},
    {"2", "Colaborador (prioridade) ou Configuração"},
    {"3", "Colaborador (prioridade) ou Depto. do colaborador"},
    {"4", "Apenas do colaborador"},
    {"1", "Depto. da configuração (prioridade) ou Depto. do colaborador"},
    {"9", "Sem informação de conta auxiliar"},
};
constexpr LinhaCodigo k_putCampoContaAux[] = {
    {"I", "ID colaborador"},
    {"M", "Matrícula simples"},
    {"C", "Matrícula composta (código + tipo do colaborador + código da hierarquia)"},
};
constexpr LinhaCodigo k_putDataFerias[] = {
    {"1", "Data da geração"},   {"2", "Data do aviso"},        {"3", "Data início processo"},
    {"4", "Data fim processo"}, {"5", "Vencimento do título"},
};
constexpr LinhaCodigo k_putDataRescisao[] = {
    {"1", "Data da geração"},   {"2", "Data do afastamento"},  {"3", "Data início processo"},
    {"4", "Data fim processo"}, {"5", "Vencimento do título"},
};
constexpr LinhaCodigo k_putDataDARF[] = {
    {"1", "Data da geração"},
    {"2", "Data da apuração"},
    {"3", "Vencimento do título"},
};
constexpr LinhaCodigo k_putDataGuiaSindical[] = {
    {"1", "Data da geração"},
    {"2", "Data do documento"},
    {"3", "Data do processamento"},
    {"4", "Vencimento do título"},
};
constexpr LinhaCodigo k_putDataRPA[] = {
    {"1", "Data da geração"},      {"2", "Data início serviço"}, {"3", "Data fim serviço"},
    {"4", "Data início processo"}, {"5", "Data fim processo"},   {"6", "Data lançamento"},
    {"7", "Vencimento do título"},
};
constexpr LinhaCodigo k_putDataGPS[] = {
    {"1", "Data da geração"},
    {"2", "Primeiro dia competência"},
    {"3", "Último dia competência"},
    {"4", "Vencimento do título"},
};
constexpr LinhaCodigo k_putDataGRRF[] = {
    {"1", "Data da geração"},   {"2", "Data do afastamento"},  {"3", "Data início processo"},
    {"4", "Data fim processo"}, {"5", "Vencimento do título"},
};
constexpr LinhaCodigo k_putProvisao13[] = {
    {"0", "Não baixar"},
    {"1", "Baixar completamente"},
    {"2", "Baixar apenas encargos (FGTS)"},
};
constexpr LinhaCodigo k_putTipoReajuste[] = {
    {"P", "Percentual"},
    {"V", "Valor"},
    {"A", "Diferença automática"},
};
constexpr LinhaCodigo k_putTipoReajusteLote[] = {
    {"V", "Valor"},
    {"S", "Piso salarial"},
    {"P", "Percentual"},
};
constexpr LinhaCodigo k_putTipoRetornoFormula[] = {
    {"V", "Valor"},
    {"D", "Data"},
    {"B", "Lógico V/F"},
    {"T", "Texto"},
};
constexpr LinhaCodigo k_putFinalidadesFormulas[] = {
    {"UG", "Uso geral"},
    {"CF", "Cálculo de evento"},
    {"CC", "Cálculo do colaborador"},
    {"IN", "Integrações"},
};
constexpr LinhaCodigo k_putAbrangenciaEvento[] = {
    {"I", "Individual"},
    {"C", "Coletiva"},
};
constexpr LinhaCodigo k_putCalculoMovimentacao[] = {
    {"E", "E"},
    {"A", "A"},
};
constexpr LinhaCodigo k_putTipoDesconto[] = {
    {"V", "Valor"},
    {"P", "Percentual"},
};
constexpr LinhaCodigo k_putTipoRemuneracaoBeneficio[] = {
    {"R", "Salário contratual"},
    {"C", "Salário contratual + Composição"},
};
constexpr LinhaCodigo k_putDescVTPorUso[] = {
    {"1", "Salário proporc. ao nº de dias comprados"},
    {"0", "Salário"},
};
constexpr LinhaCodigo k_putBaseProcessoVale[] = {
    {"D", "Tabela de dias"},
    {"E", "Escala de trabalho"},
};
constexpr LinhaCodigo k_putDescVT_VR_PorPedido[] = {
    {"1", "Pedido de compra (Benefício)"},
    {"0", "Cadastro de vale"},
};
constexpr LinhaCodigo k_putPrioridadeFornecedor[] = {
    {"C", "C"},
    {"P", "P"},
};
constexpr LinhaCodigo k_putReceberRemuderacao[] = {
    {"S", "S"},
    {"R", "R"},
};
constexpr LinhaCodigo k_putTipoClassificacaoSalarial[] = {
    {"C", "C"},
    {"E", "E"},
};
constexpr LinhaCodigo k_putTipoSalario[] = {
    {"V", "Valor"},
    {"H", "Hora"},
};
constexpr LinhaCodigo k_putTipoTabela[] = {
    {"F", "Steps fixos"},
    {"M", "Média salarial"},
};
constexpr LinhaCodigo k_putFormaProgresso[] = {
    {"H", "Horizontal"},
    {"V", "Vertical"},
};
constexpr LinhaCodigo k_putTipoProgresso[] = {
    {"T", "Tempo de serviço"},
    {"M", "Por mérito"},
};
constexpr LinhaCodigo k_putStatusQuadro[] = {
    {"A", "Ativo"},
    {"I", "Inativo"},
    {"O", "Ocupado"},
    {"D", "Desocupado"},
};
constexpr LinhaCodigo k_putTipoStatusPosicoes[] = {
    {"O", "Ocupada"},
    {"D", "Desocupada"},
    {"N", "Nova"},
    {"I", "Inativa"},
};
constexpr LinhaCodigo k_putTipoAvaliacoes[] = {
    {"E", "Equipe"},
    {"C", "Chefia"},
    {"P", "Em pares"},
    {"3", "360 graus"},
};
constexpr LinhaCodigo k_putTipoProcessoSeletivo[] = {
    {"I", "Interno"},
    {"E", "Externo"},
    {"G", "Interno e externo"},
};
constexpr LinhaCodigo k_putStatusProcessoSeletivo[] = {
    {"N", "Novo"}, {"A", "Em andamento"}, {"F", "Fechado"}, {"C", "Cancelado"}, {"S", "Suspenso"},
};
constexpr LinhaCodigo k_putStatusEtapaProcessoSeletivo[] = {
    {"N", "Nova"}, {"A", "Em andamento"}, {"F", "Fechada"}, {"C", "Cancelada"}, {"S", "Suspensa"},
};
constexpr LinhaCodigo k_putFormaInscricaoCandidato[] = {
    {"I", "Interno"},
    {"W", "Portal WEB"},
    {"C", "Cadastro"},
    {"O", "Outros"},
};
constexpr LinhaCodigo k_putStatusCandidato[] = {
    {"B", "Banco de talentos"}, {"P", "Em processo seletivo"}, {"S", "Selecionado"}, {"A", "Admitido"},
    {"E", "Excluído"},
};
constexpr LinhaCodigo k_putStatusCandidatoProcesso[] = {
    {"P", "Participando"},    {"S", "Selecionado"}, {"R", "Reprovado"},
    {"N", "Não aproveitado"}, {"D", "Desistiu"},
};
constexpr LinhaCodigo k_putStatusCandidatoEtapa[] = {
    {"P", "Participando"}, {"A", "Aprovado"}, {"R", "Reprovado"}, {"N", "Não aproveitado"}, {"B", "Absente"},
};
constexpr LinhaCodigo k_putTipoCadastroCandidato[] = {
    {"I", "Interno"},
    {"E", "Externo"},
};
constexpr LinhaCodigo k_putNivelCurso[] = {
    {"5", "Extensão"},  {"7", "Básico"},     {"10", "Graduação"},      {"11", "Técnico"},
    {"12", "Mestrado"}, {"13", "Doutorado"}, {"20", "Especialização"}, {"1", "Outro"},
};
constexpr LinhaCodigo k_putTipoCompetencia[] = {
    {"E", "Essencial"},
    {"T", "Técnica"},
    {"C", "Comportamental"},
};
constexpr LinhaCodigo k_putObrigatoriedade[] = {
    {"9", "Exigida"},
    {"5", "Preferencial"},
    {"1", "Opcional"},
};
constexpr LinhaCodigo k_putNivelIdioma[] = {
    {"1", "Básico/Iniciante"},
    {"2", "Intermediário"},
    {"3", "Avançado"},
    {"4", "Fluente"},
};
constexpr LinhaCodigo k_putStatusCronograma[] = {
    {"R", "Realizado"},
    {"P", "Pendente"},
};
constexpr LinhaCodigo k_putStatusRespostaAvaliacao[] = {
    {"1", "Não respondido"},
    {"2", "Parcial"},
    {"3", "Respondido"},
};
constexpr LinhaCodigo k_putTipoPerguntas[] = {
    {"N", "Nota (0 a 10)"},   {"M", "Múltipla escolha"}, {"O", "Objetiva"},
    {"V", "Valor (Numeral)"}, {"A", "Aberta"},
};
constexpr LinhaCodigo k_putStatusAvaliacoesDesempenho[] = {
    {"P", "Planejado"}, {"I", "Iniciado"}, {"F", "Finalizado"}, {"C", "Cancelado"}, {"S", "Suspenso"},
};
constexpr LinhaCodigo k_putAgrupamento[] = {
    {"R", "Avaliador"},
    {"A", "Avaliado"},
    {"S", "Não agrupar"},
};
constexpr LinhaCodigo k_putFormaCalculoResultadoFinal[] = {
    {"S", "Média simples"},
    {"P", "Média ponderada"},
    {"T", "Por pontos"},
};
constexpr LinhaCodigo k_putFormaIdentificacao[] = {
    {"A", "Anônima"},
    {"N", "Nomeada"},
};
constexpr LinhaCodigo k_putTipoRespostaAvaliacao[] = {
    {"0", "Nota"},
    {"1", "Objetiva"},
};
constexpr LinhaCodigo k_putConceitoNota[] = {
    {"A", "Aprova"},
    {"R", "Reprova"},
};
constexpr LinhaCodigo k_putTipoAvaliacao[] = {
    {"A", "Avaliação"},
    {"R", "Reconhecimento"},
};
constexpr LinhaCodigo k_putTipoConceito[] = {
    {"N", "Nota"},
    {"P", "Pergunta"},
    {"A", "Notas e perguntas"},
};
constexpr LinhaCodigo k_putTiposVisoesPortal[] = {
    {"PUB", "Pública"},
    {"CAN", "Candidato"},
    {"COL", "Colaborador"},
    {"GES", "Gestor"},
};
constexpr LinhaCodigo k_putSituacoesQuestionario[] = {
    {"A", "Ativo"},
    {"I", "Inativo"},
};
constexpr LinhaCodigo k_putModelosQuestionario[] = {
    {"A", "Avaliação"},
    {"Q", "Questionário"},
    {"P", "Prova"},
};
constexpr LinhaCodigo k_putStatusMeta[] = {
    {"P", "Planejado"},
    {"A", "Aferido"},
    {"F", "Fechado"},
};
constexpr LinhaCodigo k_putAbrangencia[] = {
    {"E", "Empresa"}, {"D", "Departamento"}, {"C", "Cargo"}, {"G", "Equipe"}, {"I", "Individual"},
};
constexpr LinhaCodigo k_putTipoIndicador[] = {
    {"P", "Progressivo"},
    {"R", "Regressivo"},
};
constexpr LinhaCodigo k_putOrigemReceita[] = {
    {"E", "Arrecadação de eventos"},
    {"P", "Patrocínio"},
    {"A", "Arrecadação de evento e patrocínio"},
};
constexpr LinhaCodigo k_putFrequenciaEventos[] = {
    {"", ""},
    {"M", "Mensal"},
    {"A", "Anual"},
};
constexpr LinhaCodigo k_putPrioridadeEventos[] = {
    {"0", "Baixa"},
    {"5", "Normal"},
    {"10", "Alta"},
};
constexpr LinhaCodigo k_putAtitude[] = {
    {"E", "Extrovertido"},
    {"I", "Introvertido"},
};
constexpr LinhaCodigo k_putJulgamento[] = {
    {"F", "Emotivo"},
    {"T", "Racional"},
};
constexpr LinhaCodigo k_putPercepcao[] = {
    {"S", "Sensitivo"},
    {"N", "Indutivo"},
};
constexpr LinhaCodigo k_putEstilovida[] = {
    {"P", "Perceptivo"},
    {"J", "Julgador"},
};
constexpr LinhaCodigo k_putDadosListaRamais[] = {
    {"A", "Dados pessoais e profissionais"},
    {"P", "Somente dados pessoais"},
    {"F", "Somente dados profissionais"},
};
constexpr LinhaCodigo k_putPublica[] = {
    {"S", "Pública"},
    {"N", "Interna"},
};
constexpr LinhaCodigo k_putLocalizacaoAlfa[] = {
    {"I", "Interno"},
    {"E", "Externo"},
};
constexpr LinhaCodigo k_putAtributos[] = {
    {"D", "Data"}, {"C", "Caracter"}, {"V", "Valor decimal"}, {"O", "Objetivo"}, {"M", "Múltipla escolha"},
};
constexpr LinhaCodigo k_putTipoCampo[] = {
    {"B", "Caracter"}, {"C", "Texto"}, {"D", "Numérico"}, {"M", "Numérico com decimal"}, {"N", "Data"},
};
constexpr LinhaCodigo k_putTipoExposicaoFRisco[] = {
    {"O", "Ocasional"},
    {"H", "Habitual"},
};
constexpr LinhaCodigo k_putTipoExposicaoCompleta[] = {
    {"I", "Inexistente"},
    {"O", "Ocasional"},
    {"H", "Habitual"},
};
constexpr LinhaCodigo k_putTipoExposicao[] = {
    {"E", "Eventual"},
    {"I", "Intermitente"},
    {"P", "Permanente"},
    {"N", "Nenhum"},
};
constexpr LinhaCodigo k_putGraduacaoRisco[] = {
    {"T", "Tolerável"}, {"M", "Moderado"}, {"S", "Substancial"}, {"I", "Intolerável"}, {"N", "Nenhum"},
};
constexpr LinhaCodigo k_putPrioridadeAlfa[] = {
    {"B", "Baixa"}, {"M", "Médio"}, {"A", "Alto"}, {"I", "Iminente"}, {"N", "Nenhum"},
};
constexpr LinhaCodigo k_putSituacaoCipa[] = {
    {"A", "Ativo"},
    {"E", "Extinto"},
};
constexpr LinhaCodigo k_putCodDoencas[] = {
    {"DIC", "DIC"}, {"TUM", "TUM"}, {"DIM", "DIM"}, {"DSN", "DSN"},
    {"DEN", "DEN"}, {"DOA", "DOA"}, {"DCV", "DCV"}, {"DRE", "DRE"},
};
constexpr LinhaCodigo k_putTipoLayout[] = {
    {"E", "Envio"},
    {"R", "Recebimento"},
};
constexpr LinhaCodigo k_putTipoLayoutRegistro[] = {
    {"C", "Campo"},      {"V", "Valor fixo"},      {"F", "Fórmula"},     {"P", "Inf. pelo usuário"},
    {"S", "sequencial"}, {"Q", "Quebra de linha"}, {"T", "Totalizador"},
};
constexpr LinhaCodigo k_putFormatoLayoutRegistro[] = {
    {"T", "Texto"},
    {"N", "Número"},
    {"D", "Data"},
    {"H", "Hora"},
};
constexpr LinhaCodigo k_putAlinhamentoLayoutRegistro[] = {
    {"E", "Esquerda"},
    {"D", "Direita"},
};
constexpr LinhaCodigo k_putTipoSequencialLayoutRegistro[] = {
    {"R", "Registro"},
    {"A", "Arquivo"},
    {"M", "Manual"},
};
constexpr LinhaCodigo k_putTipoTotalizadorLayoutRegistro[] = {
    {"C", "Campo"},
    {"R", "Registro"},
};
constexpr LinhaCodigo k_putTipoGeracao[] = {
    {"G", "Dados gerais"},
    {"M", "Movimentação"},
};
constexpr LinhaCodigo k_putDirecionamento[] = {
    {"A", "Ascendente"},
    {"D", "Descendente"},
};
constexpr LinhaCodigo k_putTipoIntegracaoOnline[] = {
    {"1", "Quenda"},
    {"2", "Fortes"},
    {"3", "Tasy"},
};
constexpr LinhaCodigo k_putFormasIntegracaoKelpoVOZ[] = {
    {"H", "Integrar por hierarquia"},
    {"D", "Integrar por departamento"},
    {"E", "Integrar por equipe"},
};
constexpr LinhaCodigo k_putAutenticacaoModo[] = {
    {"Kelpo", "Kelpo"},
    {"AD", "AD"},
};
constexpr LinhaCodigo k_putAcessoDefault[] = {
    {"0", "Negado"},
    {"1", "Autorizado"},
};
constexpr LinhaCodigo k_putRestricaoRBA[] = {
    {"1", "Disponível apenas para mim"},
    {"2", "Disponível para mim e usuários do meu grupo"},
    {"3", "Disponível para todos os usuários"},
};
constexpr LinhaCodigo k_putAmbienteControlador[] = {
    {"1", "Ambiente simulado"},
    {"2", "Ambiente de testes"},
    {"3", "Ambiente de produção"},
};
constexpr LinhaCodigo k_putTiposProtocolos[] = {
    {"http", "HTTP://  (protocolo padrão da internet)"},
    {"https", "HTTPS://  (protocolo seguro da internet)"},
};
constexpr LinhaCodigo k_putPaises[] = {
    {"0", "Abecásia"},
    {"1", "Afeganistão"},
    {"2", "África do Sul"},
    {"3", "Albânia"},
    {"4", "Alemanha"},
    {"5", "Andorra"},
    {"6", "Angola"},
    {"7", "Antígua e Barbuda"},
    {"8", "Arábia Saudita"},
    {"9", "Argélia"},
    {"10", "Argentina"},
    {"11", "Armênia"},
    {"12", "Austrália"},
    {"13", "Áustria"},
    {"14", "Azerbaijão"},
    {"15", "Bahamas"},
    {"16", "Bangladesh"},
    {"17", "Barbados"},
    {"18", "Barém"},
    {"19", "Bélgica"},
    {"20", "Belize"},
    {"21", "Benim"},
    {"22", "Bielorrússia"},
    {"23", "Birmânia"},
    {"24", "Bolívia"},
    {"25", "Bósnia e Herzegovina"},
    {"26", "Botsuana"},
    {"27", "Brasil"},
    {"28", "Brunei"},
    {"29", "Bulgária"},
    {"30", "Burquina Faso"},
    {"31", "Burundi"},
    {"32", "Butão"},
    {"33", "Cabo Verde"},
    {"34", "Camarões"},
    {"35", "Camboja"},
    {"36", "Canadá"},
    {"37", "Cazaquistão"},
    {"38", "Chade"},
    {"39", "Chile"},
    {"40", "China"},
    {"41", "Chipre"},
    {"42", "Chipre do Norte"},
    {"43", "Colômbia"},
    {"44", "Comores"},
    {"45", "Coreia do Norte"},
    {"46", "Coreia do Sul"},
    {"47", "Costa do Marfim"},
    {"48", "Costa Rica"},
    {"49", "Croácia"},
    {"50", "Cuba"},
    {"51", "Dinamarca"},
    {"52", "Djibuti"},
    {"53", "Dominica"},
    {"54", "Egito"},
    {"55", "Emirados Árabes Unidos"},
    {"56", "Equador"},
    {"57", "Eritreia"},
    {"58", "Eslováquia"},
    {"59", "Eslovênia"},
    {"60", "Espanha"},
    {"61", "Estados Unidos"},
    {"62", "Estados Federados da Micronésia"},
    {"63", "Estônia"},
    {"64", "Etiópia"},
    {"65", "Fiji"},
    {"66", "Filipinas"},
    {"67", "Finlândia"},
    {"68", "França"},
    {"69", "Gabão"},
    {"70", "Gâmbia"},
    {"71", "Gana"},
    {"72", "Geórgia"},
    {"73", "Granada"},
    {"74", "Grécia"},
    {"75", "Guatemala"},
    {"76", "Guiana"},
    {"77", "Guiné"},
    {"78", "Guiné-Bissau"},
    {"79", "Guiné Equatorial"},
    {"80", "Haiti"},
    {"81", "Honduras"},
    {"82", "Hungria"},
    {"83", "Iémen"},
    {"84", "Índia"},
    {"85", "Indonésia"},
    {"86", "Inglaterra"},
    {"87", "Irã"},
    {"88", "Iraque"},
    {"89", "Islândia"},
    {"90", "Israel"},
    {"91", "Itália"},
    {"92", "Jamaica"},
    {"93", "Japão"},
    {"94", "Jordânia"},
    {"95", "Kosovo"},
    {"96", "Kuwait"},
    {"97", "Laos"},
    {"98", "Lesoto"},
    {"99", "Letônia"},
    {"100", "Líbano"},
    {"101", "Libéria"},
    {"102", "Líbia"},
    {"103", "Liechtenstein"},
    {"104", "Lituânia"},
    {"105", "Luxemburgo"},
    {"106", "Macedônia"},
    {"107", "Madagascar"},
    {"108", "Malásia"},
    {"109", "Malawi"},
    {"110", "Maldivas"},
    {"111", "Mali"},
    {"112", "Malta"},
    {"113", "Ilhas Marshall"},
    {"114", "Marrocos"},
    {"115", "Maurícia"},
    {"116", "Mauritânia"},
    {"117", "México"},
    {"118", "Moçambique"},
    {"119", "Moldávia"},
    {"120", "Mônaco"},
    {"121", "Mongólia"},
    {"122", "Montenegro"},
    {"123", "Nagorno-Carabaque"},
    {"124", "Namíbia"},
    {"125", "Nauru"},
    {"126", "Nepal"},
    {"127", "Nicarágua"},
    {"128", "Níger"},
    {"129", "Nigéria"},
    {"130", "Noruega"},
    {"131", "Nova Zelândia"},
    {"132", "Omã"},
    {"133", "Ossétia do Sul"},
    {"134", "Países Baixos"},
    {"135", "Palau"},
    {"136", "Palestina"},
    {"137", "Panamá"},
    {"138", "Papua-Nova Guiné"},
    {"139", "Paquistão"},
    {"140", "Paraguai"},
    {"141", "Peru"},
    {"142", "Polônia"},
    {"143", "Portugal"},
    {"144", "Pridnestróvia"},
    {"145", "Quaite"},
    {"146", "Quênia"},
    {"147", "Quirguistão"},
    {"148", "Quiribati"},
    {"149", "Reino Unido"},
    {"150", "República Centro-Africana"},
    {"151", "República do Congo"},
    {"152", "República Democrática do Congo"},
    {"153", "República Dominicana"},
    {"154", "República da Irlanda"},
    {"155", "República Tcheca"},
    {"156", "Romênia"},
    {"157", "Ruanda"},
    {"158", "Rússia"},
    {"159", "Saara Ocidental"},
    {"160", "Ilhas Salomão"},
    {"161", "Salvador"},
    {"162", "Samoa"},
    {"163", "Santa Lúcia"},
    {"164", "São Cristóvão e Neves"},
    {"165", "São Marinho"},
    {"166", "São Tomé e Príncipe"},
    {"167", "São Vicente e Granadinas"},
    {"168", "Seicheles"},
    {"169", "Senegal"},
    {"170", "Serra Leoa"},
    {"171", "Sérvia"},
    {"172", "Singapura"},
    {"173", "Síria"},
    {"174", "Somália"},
    {"175", "Somalilândia"},
    {"176", "Sri Lanka"},
    {"177", "Suazilândia"},
    {"178", "Sudão"},
    {"179", "Suécia"},
    {"180", "Suíça"},
    {"181", "Suriname"},
    {"182", "Tailândia"},
    {"183", "Taiuã"},
    {"184", "Tadjiquistão"},
    {"185", "Tanzânia"},
    {"186", "Timor-Leste"},
    {"187", "Togo"},
    {"188", "Tonga"},
    {"189", "Trindade e Tobago"},
    {"190", "Tunísia"},
    {"191", "Turcomenistão"},
    {"192", "Turquia"},
    {"193", "Tuvalu"},
    {"194", "Ucrânia"},
    {"195", "Uganda"},
    {"196", "Uruguai"},
    {"197", "Uzbequistão"},
    {"198", "Vanuatu"},
    {"199", "Vaticano"},
    {"200", "Venezuela"},
    {"201", "Vietnã"},
    {"202", "Zâmbia"},
    {"203", "Zimbabwe"},
};

}  // namespace

void putSimNao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSimNao, FormaTexto::Nome);
}
void putSimNaoAlfa(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSimNaoAlfa, FormaTexto::Nome);
}
void putStatusNumerico(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusNumerico, FormaTexto::Nome);
}
void putMarcadoDesmarcado(rtl::TStringList& items) {
  adicionarLinhas(items, k_putMarcadoDesmarcado, FormaTexto::Nome);
}
void putAbrangenciaPessoa(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAbrangenciaPessoa, FormaTexto::Nome);
}
void putTipoValidade(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoValidade, FormaTexto::Nome);
}
void putMesesZero(rtl::TStringList& items) {
  adicionarLinhas(items, k_putMesesZero, FormaTexto::Nome);
}
void putFiltrosFeriados(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFiltrosFeriados, FormaTexto::Nome);
}
void putDiasSemanaCompleto(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDiasSemanaCompleto, FormaTexto::Nome);
}
void putSexos(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSexos, FormaTexto::Nome);
}
void putEstadoCivil(rtl::TStringList& items) {
  adicionarLinhas(items, k_putEstadoCivil, FormaTexto::Nome);
}
void putRacasCores(rtl::TStringList& items) {
  adicionarLinhas(items, k_putRacasCores, FormaTexto::Nome);
}
void putFatorRh(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFatorRh, FormaTexto::Nome);
}
void putTipoSanguineo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoSanguineo, FormaTexto::Nome);
}
void putGrauParentesco(rtl::TStringList& items) {
  adicionarLinhas(items, k_putGrauParentesco, FormaTexto::CodigoNome);
}
void putGrauParentescoPensionista(rtl::TStringList& items) {
  adicionarLinhas(items, k_putGrauParentescoPensionista, FormaTexto::Nome);
}
void putDeficienciaAlfa(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDeficienciaAlfa, FormaTexto::Nome);
}
void putEscolaridadesCaged(rtl::TStringList& items) {
  adicionarLinhas(items, k_putEscolaridadesCaged, FormaTexto::CodigoNome);
}
void putEscolaridadesSagres(rtl::TStringList& items) {
  adicionarLinhas(items, k_putEscolaridadesSagres, FormaTexto::CodigoNome);
}
void putTipoContratoTrabalho(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoContratoTrabalho, FormaTexto::Nome);
}
void putTipoRegimeTrabalho(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoRegimeTrabalho, FormaTexto::Nome);
}
void putTipo_PessoaGPE(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipo_PessoaGPE, FormaTexto::Nome);
}
void putTodosTipoPessoa(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTodosTipoPessoa, FormaTexto::Nome);
}
void putCampoReferencia(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCampoReferencia, FormaTexto::Nome);
}
void putTipoAnotacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoAnotacao, FormaTexto::Nome);
}
void putTipoAnotacaoCompleta(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoAnotacaoCompleta, FormaTexto::Nome);
}
void putMovimentacao_Caracteristica(rtl::TStringList& items) {
  adicionarLinhas(items, k_putMovimentacao_Caracteristica, FormaTexto::Nome);
}
void putEstabilidadeAPartir(rtl::TStringList& items) {
  adicionarLinhas(items, k_putEstabilidadeAPartir, FormaTexto::Nome);
}
void putMovimentacao_PerdaFeriasPrazoForma(rtl::TStringList& items) {
  adicionarLinhas(items, k_putMovimentacao_PerdaFeriasPrazoForma, FormaTexto::Nome);
}
void putMovimentacao_PerdaFeriasContagem(rtl::TStringList& items) {
  adicionarLinhas(items, k_putMovimentacao_PerdaFeriasContagem, FormaTexto::Nome);
}
void putTipoFerias(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoFerias, FormaTexto::Nome);
}
void putTiposFaixas(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposFaixas, FormaTexto::Nome);
}
void putTiposJornada(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposJornada, FormaTexto::Nome);
}
void putTiposIntervalo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposIntervalo, FormaTexto::Nome);
}
void putTipoHorario(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoHorario, FormaTexto::Nome);
}
void putLocalHorario(rtl::TStringList& items) {
  adicionarLinhas(items, k_putLocalHorario, FormaTexto::Nome);
}
void putTipoHorarioContrato(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoHorarioContrato, FormaTexto::Nome);
}
void putFormaLimiteHora(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFormaLimiteHora, FormaTexto::Nome);
}
void putFormaEnvio(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFormaEnvio, FormaTexto::Nome);
}
void putTipoEscala(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoEscala, FormaTexto::Nome);
}
void putCarencia(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCarencia, FormaTexto::Nome);
}
void PutTipoInscricaoEstabelecimento(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutTipoInscricaoEstabelecimento, FormaTexto::Nome);
}
void PutTipoCEI(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutTipoCEI, FormaTexto::Nome);
}
void PutTomadorObra(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutTomadorObra, FormaTexto::Nome);
}
void putTipoInscricaoEntidade(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoInscricaoEntidade, FormaTexto::Nome);
}
void putClassificacaoTributaria(rtl::TStringList& items) {
  adicionarLinhas(items, k_putClassificacaoTributaria, FormaTexto::Nome);
}
void putIndCooperativa(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIndCooperativa, FormaTexto::Nome);
}
void PutSituacaoEspecialCNPJ(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutSituacaoEspecialCNPJ, FormaTexto::Nome);
}
void PutSituacaoEspecialCPF(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutSituacaoEspecialCPF, FormaTexto::CodigoNome);
}
void PutTipoLotacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutTipoLotacao, FormaTexto::CodigoNome);
}
void putTipoProcessoJudicial(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoProcessoJudicial, FormaTexto::CodigoNome);
}
void putIndDecisaoProcessoJudicial(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIndDecisaoProcessoJudicial, FormaTexto::CodigoNome);
}
void putIndAutoriaProcessoJudicial(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIndAutoriaProcessoJudicial, FormaTexto::CodigoNome);
}
void putTipoCompetenciaPrev(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoCompetenciaPrev, FormaTexto::Nome);
}
void putCodigosTipoMovimento(rtl::TStringList& items) {
  core::freeListItems(items);
  adicionarLinhas(items, k_putCodigosTipoMovimento, FormaTexto::CodigoNome);
}
void putTipoContrib(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoContrib, FormaTexto::Nome);
}
void putCategoriaVersao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCategoriaVersao, FormaTexto::Nome);
}
void putCategoriaVersaoMovFinanceiro(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCategoriaVersaoMovFinanceiro, FormaTexto::Nome);
}
void putIndicadorProvimento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIndicadorProvimento, FormaTexto::Nome);
}
void putTipoProvimento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoProvimento, FormaTexto::Nome);
}
void PutPublicoAlvoRPPS(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutPublicoAlvoRPPS, FormaTexto::Nome);
}
void PutAcumulacaoCargo(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutAcumulacaoCargo, FormaTexto::CodigoNome);
}
void PutContagemTempoEspecialCargo(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutContagemTempoEspecialCargo, FormaTexto::CodigoNome);
}
void PutSituacaoGeradaLeiCargo(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutSituacaoGeradaLeiCargo, FormaTexto::CodigoNome);
}
void PutAtividadeLaboral(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutAtividadeLaboral, FormaTexto::CodigoNome);
}
void PutEsferaHierarquia(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutEsferaHierarquia, FormaTexto::Nome);
}
void PutPoderHierarquia(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutPoderHierarquia, FormaTexto::Nome);
}
void PutEntidadeHierarquia(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutEntidadeHierarquia, FormaTexto::Nome);
}
void PutEntFederativoTipoPoder(rtl::TStringList& items) {
  adicionarLinhas(items, k_PutEntFederativoTipoPoder, FormaTexto::CodigoNome);
}
void putFormaIngressaoCompleta(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFormaIngressaoCompleta, FormaTexto::CodigoNome);
}
void putTipoAposentadoria(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoAposentadoria, FormaTexto::CodigoNome);
}
void putTipoPensionista(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoPensionista, FormaTexto::PrimeiraNome);
}
void putTipoNaturezaPlanoConta(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoNaturezaPlanoConta, FormaTexto::Nome);
}
void putNaturezaPlanoContas(rtl::TStringList& items) {
  adicionarLinhas(items, k_putNaturezaPlanoContas, FormaTexto::Nome);
}
void putReferencia(rtl::TStringList& items) {
  adicionarLinhas(items, k_putReferencia, FormaTexto::Nome);
}
void putIncidencias(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIncidencias, FormaTexto::Nome);
}
void putIncidenciasIrrf(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIncidenciasIrrf, FormaTexto::Nome);
}
void putIncidenciasFGTS(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIncidenciasFGTS, FormaTexto::CodigoNome);
}
void putIncidenciasCPRP(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIncidenciasCPRP, FormaTexto::CodigoNome);
}
void putIncidenciasPIS(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIncidenciasPIS, FormaTexto::CodigoNome);
}
void putIncidenciaCS(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIncidenciaCS, FormaTexto::CodigoNome);
}
void putIncidenciaSalarioFamilia(rtl::TStringList& items) {
  adicionarLinhas(items, k_putIncidenciaSalarioFamilia, FormaTexto::Nome);
}
void putOpcoesCentroCusto(rtl::TStringList& items) {
  adicionarLinhas(items, k_putOpcoesCentroCusto, FormaTexto::Nome);
}
void putOrigemCentroCusto(rtl::TStringList& items) {
  adicionarLinhas(items, k_putOrigemCentroCusto, FormaTexto::Nome);
}
void putTipoGeracaoCentroCusto(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoGeracaoCentroCusto, FormaTexto::Nome);
}
void putTipoGeracaoContaAuxiliar(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoGeracaoContaAuxiliar, FormaTexto::Nome);
}
void putCampoContaAux(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCampoContaAux, FormaTexto::Nome);
}
void putDataFerias(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDataFerias, FormaTexto::Nome);
}
void putDataRescisao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDataRescisao, FormaTexto::Nome);
}
void putDataDARF(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDataDARF, FormaTexto::Nome);
}
void putDataGuiaSindical(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDataGuiaSindical, FormaTexto::Nome);
}
void putDataRPA(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDataRPA, FormaTexto::Nome);
}
void putDataGPS(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDataGPS, FormaTexto::Nome);
}
void putDataGRRF(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDataGRRF, FormaTexto::Nome);
}
void putProvisao13(rtl::TStringList& items) {
  adicionarLinhas(items, k_putProvisao13, FormaTexto::Nome);
}
void putTipoReajuste(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoReajuste, FormaTexto::Nome);
}
void putTipoReajusteLote(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoReajusteLote, FormaTexto::Nome);
}
void putTipoRetornoFormula(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoRetornoFormula, FormaTexto::Nome);
}
void putFinalidadesFormulas(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFinalidadesFormulas, FormaTexto::Nome);
}
void putAbrangenciaEvento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAbrangenciaEvento, FormaTexto::Nome);
}
void putCalculoMovimentacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCalculoMovimentacao, FormaTexto::Nome);
}
void putTipoDesconto(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoDesconto, FormaTexto::Nome);
}
void putTipoRemuneracaoBeneficio(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoRemuneracaoBeneficio, FormaTexto::Nome);
}
void putDescVTPorUso(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDescVTPorUso, FormaTexto::Nome);
}
void putBaseProcessoVale(rtl::TStringList& items) {
  adicionarLinhas(items, k_putBaseProcessoVale, FormaTexto::Nome);
}
void putDescVT_VR_PorPedido(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDescVT_VR_PorPedido, FormaTexto::Nome);
}
void putPrioridadeFornecedor(rtl::TStringList& items) {
  adicionarLinhas(items, k_putPrioridadeFornecedor, FormaTexto::Nome);
}
void putReceberRemuderacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putReceberRemuderacao, FormaTexto::Nome);
}
void putTipoClassificacaoSalarial(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoClassificacaoSalarial, FormaTexto::Nome);
}
void putTipoSalario(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoSalario, FormaTexto::Nome);
}
void putTipoTabela(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoTabela, FormaTexto::Nome);
}
void putFormaProgresso(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFormaProgresso, FormaTexto::Nome);
}
void putTipoProgresso(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoProgresso, FormaTexto::Nome);
}
void putStatusQuadro(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusQuadro, FormaTexto::Nome);
}
void putTipoStatusPosicoes(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoStatusPosicoes, FormaTexto::Nome);
}
void putTipoAvaliacoes(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoAvaliacoes, FormaTexto::Nome);
}
void putTipoProcessoSeletivo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoProcessoSeletivo, FormaTexto::Nome);
}
void putStatusProcessoSeletivo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusProcessoSeletivo, FormaTexto::Nome);
}
void putStatusEtapaProcessoSeletivo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusEtapaProcessoSeletivo, FormaTexto::Nome);
}
void putFormaInscricaoCandidato(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFormaInscricaoCandidato, FormaTexto::Nome);
}
void putStatusCandidato(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusCandidato, FormaTexto::Nome);
}
void putStatusCandidatoProcesso(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusCandidatoProcesso, FormaTexto::Nome);
}
void putStatusCandidatoEtapa(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusCandidatoEtapa, FormaTexto::Nome);
}
void putTipoCadastroCandidato(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoCadastroCandidato, FormaTexto::Nome);
}
void putNivelCurso(rtl::TStringList& items) {
  adicionarLinhas(items, k_putNivelCurso, FormaTexto::Nome);
}
void putTipoCompetencia(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoCompetencia, FormaTexto::Nome);
}
void putObrigatoriedade(rtl::TStringList& items) {
  adicionarLinhas(items, k_putObrigatoriedade, FormaTexto::Nome);
}
void putNivelIdioma(rtl::TStringList& items) {
  adicionarLinhas(items, k_putNivelIdioma, FormaTexto::Nome);
}
void putStatusCronograma(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusCronograma, FormaTexto::Nome);
}
void putStatusRespostaAvaliacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusRespostaAvaliacao, FormaTexto::Nome);
}
void putTipoPerguntas(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoPerguntas, FormaTexto::Nome);
}
void putStatusAvaliacoesDesempenho(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusAvaliacoesDesempenho, FormaTexto::Nome);
}
void putAgrupamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAgrupamento, FormaTexto::Nome);
}
void putFormaCalculoResultadoFinal(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFormaCalculoResultadoFinal, FormaTexto::Nome);
}
void putFormaIdentificacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFormaIdentificacao, FormaTexto::Nome);
}
void putTipoRespostaAvaliacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoRespostaAvaliacao, FormaTexto::Nome);
}
void putConceitoNota(rtl::TStringList& items) {
  adicionarLinhas(items, k_putConceitoNota, FormaTexto::Nome);
}
void putTipoAvaliacao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoAvaliacao, FormaTexto::Nome);
}
void putTipoConceito(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoConceito, FormaTexto::Nome);
}
void putTiposVisoesPortal(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposVisoesPortal, FormaTexto::Nome);
}
void putSituacoesQuestionario(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSituacoesQuestionario, FormaTexto::Nome);
}
void putModelosQuestionario(rtl::TStringList& items) {
  adicionarLinhas(items, k_putModelosQuestionario, FormaTexto::Nome);
}
void putStatusMeta(rtl::TStringList& items) {
  adicionarLinhas(items, k_putStatusMeta, FormaTexto::Nome);
}
void putAbrangencia(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAbrangencia, FormaTexto::Nome);
}
void putTipoIndicador(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoIndicador, FormaTexto::Nome);
}
void putOrigemReceita(rtl::TStringList& items) {
  adicionarLinhas(items, k_putOrigemReceita, FormaTexto::Nome);
}
void putFrequenciaEventos(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFrequenciaEventos, FormaTexto::Nome);
}
void putPrioridadeEventos(rtl::TStringList& items) {
  adicionarLinhas(items, k_putPrioridadeEventos, FormaTexto::Nome);
}
void putAtitude(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAtitude, FormaTexto::Nome);
}
void putJulgamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putJulgamento, FormaTexto::Nome);
}
void putPercepcao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putPercepcao, FormaTexto::Nome);
}
void putEstilovida(rtl::TStringList& items) {
  adicionarLinhas(items, k_putEstilovida, FormaTexto::Nome);
}
void putDadosListaRamais(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDadosListaRamais, FormaTexto::Nome);
}
void putPublica(rtl::TStringList& items) {
  adicionarLinhas(items, k_putPublica, FormaTexto::Nome);
}
void putLocalizacaoAlfa(rtl::TStringList& items) {
  adicionarLinhas(items, k_putLocalizacaoAlfa, FormaTexto::Nome);
}
void putAtributos(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAtributos, FormaTexto::Nome);
}
void putTipoCampo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoCampo, FormaTexto::Nome);
}
void putTipoExposicaoFRisco(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoExposicaoFRisco, FormaTexto::Nome);
}
void putTipoExposicaoCompleta(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoExposicaoCompleta, FormaTexto::Nome);
}
void putTipoExposicao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoExposicao, FormaTexto::Nome);
}
void putGraduacaoRisco(rtl::TStringList& items) {
  adicionarLinhas(items, k_putGraduacaoRisco, FormaTexto::Nome);
}
void putPrioridadeAlfa(rtl::TStringList& items) {
  adicionarLinhas(items, k_putPrioridadeAlfa, FormaTexto::Nome);
}
void putSituacaoCipa(rtl::TStringList& items) {
  adicionarLinhas(items, k_putSituacaoCipa, FormaTexto::Nome);
}
void putCodDoencas(rtl::TStringList& items) {
  adicionarLinhas(items, k_putCodDoencas, FormaTexto::Nome);
}
void putTipoLayout(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoLayout, FormaTexto::Nome);
}
void putTipoLayoutRegistro(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoLayoutRegistro, FormaTexto::Nome);
}
void putFormatoLayoutRegistro(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFormatoLayoutRegistro, FormaTexto::Nome);
}
void putAlinhamentoLayoutRegistro(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAlinhamentoLayoutRegistro, FormaTexto::Nome);
}
void putTipoSequencialLayoutRegistro(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoSequencialLayoutRegistro, FormaTexto::Nome);
}
void putTipoTotalizadorLayoutRegistro(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoTotalizadorLayoutRegistro, FormaTexto::Nome);
}
void putTipoGeracao(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoGeracao, FormaTexto::Nome);
}
void putDirecionamento(rtl::TStringList& items) {
  adicionarLinhas(items, k_putDirecionamento, FormaTexto::Nome);
}
void putTipoIntegracaoOnline(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTipoIntegracaoOnline, FormaTexto::Nome);
}
void putFormasIntegracaoKelpoVOZ(rtl::TStringList& items) {
  adicionarLinhas(items, k_putFormasIntegracaoKelpoVOZ, FormaTexto::Nome);
}
void putAutenticacaoModo(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAutenticacaoModo, FormaTexto::Nome);
}
void putAcessoDefault(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAcessoDefault, FormaTexto::Nome);
}
void putRestricaoRBA(rtl::TStringList& items) {
  adicionarLinhas(items, k_putRestricaoRBA, FormaTexto::Nome);
}
void putAmbienteControlador(rtl::TStringList& items) {
  adicionarLinhas(items, k_putAmbienteControlador, FormaTexto::Nome);
}
void putTiposProtocolos(rtl::TStringList& items) {
  adicionarLinhas(items, k_putTiposProtocolos, FormaTexto::Nome);
}
void putPaises(rtl::TStringList& items) {
  adicionarLinhas(items, k_putPaises, FormaTexto::Nome);
}

}  // namespace kelpo::ui
